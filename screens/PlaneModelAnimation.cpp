/*
 * Gives derived animations a shared ending: Finish tells onFinished's subscribers.
 */
#include "screens/PlaneModelAnimation.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlaneModelAnimation) {
    SKY_FIELD(plane);
}

void PlaneModelAnimation::Finish() {
    onFinished.Raise(*this);
}
