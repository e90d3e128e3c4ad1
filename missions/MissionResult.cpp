#include "missions/MissionResult.h"

SKY_REFLECT(MissionResult) {
    r.Abstract();
}
