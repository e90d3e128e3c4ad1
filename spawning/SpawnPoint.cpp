#include "spawning/SpawnPoint.h"

SKY_REFLECT(SpawnPoint) {}
