// A blast with no flight: damages everything hittable around it the moment it is activated,
// then goes straight back to the pool, so that explosions do not pile up in the scene.
#pragma once

#include "combat/Mount.h"

class Explosion : public Mount {
    SKY_COMPONENT(Explosion, Mount)

public:
    float splashRange = 1.5f;

    void OnEnable() override;
};
