/*
 * Play instantiates the wreck template at the clip's current position and rotation; without a
 * template it does nothing.
 */
#include "combat/PlaneExploseClip.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlaneExploseClip) {
    SKY_FIELD(falldownAnimation).Required("the explode clip has no wreck to drop");
}

void PlaneExploseClip::Play() {
    if (FalldownAnimation* wreck = falldownAnimation.get())
        wreck->Instantiate(position(), rotation());
}
