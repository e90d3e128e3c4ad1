#include "CombatProbes.h"

SKY_REFLECT(ProbeTarget) {}
SKY_REFLECT(ProbeBar) {}
