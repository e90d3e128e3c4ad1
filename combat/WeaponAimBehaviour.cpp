#include "combat/WeaponAimBehaviour.h"

SKY_REFLECT(WeaponAimBehaviour) {}
