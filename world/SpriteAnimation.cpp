#include "world/SpriteAnimation.h"

SKY_REFLECT(SpriteAnimation) {
    SKY_FIELD(sprite);
    r.Abstract();
}
