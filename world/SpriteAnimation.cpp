#include "world/SpriteAnimation.h"

SKY_REFLECT(SpriteAnimation) {
    r.Field("sprite", &SpriteAnimation::sprite);
    r.Abstract();
}
