#include "spawning/MissionUnitSpawnerDelegate.h"

SKY_REFLECT(MissionUnitSpawnerDelegate) {
    r.Abstract();
}
