#include "combat/Weapon.h"

SKY_REFLECT(Weapon) {}
