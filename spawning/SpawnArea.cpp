#include "spawning/SpawnArea.h"

SKY_REFLECT(SpawnArea) {
    r.Abstract();
}
