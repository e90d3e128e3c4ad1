#include "combat/UnitAnimationClip.h"

SKY_REFLECT(UnitAnimationClip) {}
