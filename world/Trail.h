// A projectile's trail (a tracer's streak, a shell's smoke): a pooled effect that rides on its
// projectile as a child and, once released, stays where it is until its last segment has faded,
// then hides and goes back to the pool.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "world/Effect.h"

namespace engine {
class TrailRenderer;
}

class Trail : public Effect {
    SKY_COMPONENT(Trail, Effect)

public:
    static constexpr float DELAY = 0.2f; // seconds kept after the drawing's own time span

    engine::Ref<engine::TrailRenderer> trailRenderer;
    float timer = 0; // runtime: seconds since it was released

    // Called on the template: a trail from the pool at the parent's pose, its child, its
    // drawing cleared and shown.
    Trail* Instantiate(engine::Transform& parent);
    // Detaches it from its projectile, to fade where it is.
    void RemoveEffect();

    void FixedUpdate() override;
};
