// One firework: a pooled rocket that flies a ballistic arc trailing sparks and bursts into its
// explosion effect when its time runs out, then goes back to the pool a little later.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "world/Effect.h"

namespace engine {
class ParticleEmitter;
}

class Firework : public AObject {
    SKY_COMPONENT(Firework, AObject)

public:
    engine::Ref<Effect> explosion;                    // a template, optional
    engine::Ref<engine::ParticleEmitter> trailEffect; // optional
    engine::Vec3 gravity{0, -9.8f, 0};
    float autoRemoveTime = 1; // seconds from the burst back to the pool

    // Runtime.
    engine::Vec3 impulse{0}; // velocity; zero once burst
    float timer = 0;         // seconds to the burst

    // Called on a template: an instance from the scene's pool at the pose, activated.
    Firework* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Launch(engine::Vec3 force, float lifeTime);
    void Explode();
    void Remove();

    void Update() override;
};
