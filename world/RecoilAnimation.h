// The kick of a cannon's barrel on a shot, played by the cannon's fire clip.
//
// SEAM: the kick and its return come with the object animations; until then Play does nothing
// and data cannot place it.
#pragma once

#include "core/AObject.h"

class RecoilAnimation : public AObject {
    SKY_COMPONENT(RecoilAnimation, AObject)

    virtual void Play() {}
};
