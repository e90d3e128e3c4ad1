#include "world/GEComponent.h"

SKY_REFLECT(GEComponent) {
    r.Abstract();
}
