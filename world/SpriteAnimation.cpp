/*
 * Registers the sprite field and marks the type as abstract.
 */
#include "world/SpriteAnimation.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SpriteAnimation) {
    SKY_FIELD(sprite);
    r.Abstract();
}
