// A bomb: falls at the constant speed `gravity` while drifting along its release direction,
// and explodes at the ground height of the impact point predicted at release (or earlier on
// contact with anything not of its own side). The prediction ignores the vertical part of the
// direction, so on a slope it may burst a little above or below the actual ground.
#pragma once

#include "combat/Mount.h"
#include "world/Effect.h"

class Bomb : public Mount {
    SKY_COMPONENT(Bomb, Mount)

public:
    float gravity = 1; // falling speed, units per second
    float splashRange = 1;
    engine::Ref<Effect> explosionEffect; // optional
    engine::Vec3 direction{0};           // its forward at release
    float height = 0;                    // the ground height at which it explodes

    void Moving(float deltaTime) override;
    void OnEnable() override;

protected:
    void OnContact(engine::Collider& other) override;
    // The damage step of the explosion.
    virtual void Splash();

private:
    void Explode();
    bool exploded_ = false; // one explosion per life
};
