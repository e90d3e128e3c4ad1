/*
 * Hands the mission itself to the subscribers of either end event.
 */
#include "missions/Mission.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Mission) {
    r.Abstract();
}

void Mission::Complete() {
    onCompleted.Raise(*this);
}

void Mission::Fail() {
    onFailed.Raise(*this);
}
