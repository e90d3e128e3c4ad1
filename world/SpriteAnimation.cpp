#include "world/SpriteAnimation.h"

SKY_REFLECT(SpriteAnimation) {
    r.Abstract();
}
