#include "spawning/UnitSpawner.h"

SKY_REFLECT(UnitSpawner) {}
