/*
 * Play spawns the effect template at the clip's own position and rotation.
 */
#include "combat/EngineExploseClip.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(EngineExploseClip) {
    SKY_FIELD(effect).Required("the explode clip has no effect to show");
}

void EngineExploseClip::Play() {
    if (Effect* e = effect.get()) e->Instantiate(position(), rotation());
}
