#include "world/GEColorParticle.h"

SKY_REFLECT(GEColorParticle) {
    SKY_FIELD(color);
}
