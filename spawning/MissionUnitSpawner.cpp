#include "spawning/MissionUnitSpawner.h"

SKY_REFLECT(MissionUnitSpawner) {
    r.Abstract();
}
