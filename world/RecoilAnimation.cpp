#include "world/RecoilAnimation.h"

SKY_REFLECT(RecoilAnimation) {
    r.Abstract();
}
