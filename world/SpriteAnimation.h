// The base of a sprite's animations (a muzzle flash from a texture sheet, a colour fade). A
// gun's fire clip plays it on every shot. The base itself animates nothing, so data places only
// its kinds.
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "world/Sprite.h"

class SpriteAnimation : public AObject {
    SKY_COMPONENT(SpriteAnimation, AObject)

public:
    engine::Ref<Sprite> sprite;

    virtual void Play() {}
    virtual void Stop() {}
};
