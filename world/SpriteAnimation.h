// The base of a sprite's animations (a muzzle flash from a texture sheet, a colour fade). A
// gun's fire clip plays it on every shot.
//
// SEAM: the sprite and the animation kinds come with the sprites. Until then this base is all
// there is: it does nothing and data cannot place it (a flash that never shows is better
// refused than shipped).
#pragma once

#include "core/AObject.h"

class SpriteAnimation : public AObject {
    SKY_COMPONENT(SpriteAnimation, AObject)

    virtual void Play() {}
    virtual void Stop() {}
};
