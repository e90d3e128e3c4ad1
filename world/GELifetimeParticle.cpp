/*
 * The shown state doubles as the alive flag: Init raises it and CheckTime lowers it.
 */
#include "world/GELifetimeParticle.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(GELifetimeParticle) {}

void GELifetimeParticle::Init(float time) {
    lifeTime = time;
    setShow(true);
}

int GELifetimeParticle::CheckTime(float timer) {
    if (!show()) return 0;
    // Strict: a piece with lifetime 2 still counts as alive at exactly 2.
    if (lifeTime < timer) {
        setShow(false);
        return 0;
    }
    return 1;
}
