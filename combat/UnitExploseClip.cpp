/*
 * Throws the debris by instantiating the explosion template at the clip's own world pose; without
 * a template, Play does nothing.
 */
#include "combat/UnitExploseClip.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitExploseClip) {
    SKY_FIELD(unitExplosionAnimation).Required("the explode clip has no debris to throw");
}

void UnitExploseClip::Play() {
    if (UnitExplosionAnimation* blast = unitExplosionAnimation.get())
        blast->Instantiate(position(), rotation());
}
