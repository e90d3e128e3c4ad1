#include "combat/Explosion.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Explosion) {
    SKY_FIELD(splashRange);
}

// Activation is the whole life: one damage step, then back to the pool. A blast that set off
// further blasts is already pooled when they run, so none of them can reach it again.
void Explosion::OnEnable() {
    AreaExplosion(splashRange, /*closestPoints=*/false);
    if (isActiveAndEnabled()) Remove();
}
