// A cannon shell: flies an arc to the ground `range` ahead of the muzzle and explodes there,
// or earlier on contact with anything not of its own side. The flight always takes
// range / speed seconds, whatever the arc's length, so the speed along it varies.
#pragma once

#include "combat/Mount.h"
#include "core/QuadBez.h"
#include "world/Effect.h"

class Shell : public Mount {
    SKY_COMPONENT(Shell, Mount)

public:
    // Where along the way to the end point the arc's control point sits, before the lift.
    static constexpr float MIDDLE = 0.7f;

    engine::Vec3 height{0, 1, 0};        // lift of the arc's control point
    float splashRange = 1;               // explosion radius
    engine::Ref<Effect> explosionEffect; // optional
    engine::Ref<Trail> trailPrefab;      // optional: what it trails while it flies
    QuadBez quadBez;
    float timer = 0; // seconds flown
    float time = 0;  // seconds of the whole flight

    void Moving(float deltaTime) override;
    void OnEnable() override;
    void Explosion();

protected:
    void OnContact(engine::Collider& other) override;

private:
    // One explosion per life: a shell caught in another one's blast must not explode again.
    bool exploded_ = false;
};
