#include "world/GEColorParticle.h"

SKY_REFLECT(GEColorParticle) {
    r.Field("color", &GEColorParticle::color);
}
