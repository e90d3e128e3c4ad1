#include "combat/MountCollision.h"

SKY_REFLECT(MountCollision) {}
