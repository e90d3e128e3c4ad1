// The wreck of a shot-down plane: a pooled object that trails smoke, noses over into a dive
// and, on reaching the ground, ends in a debris explosion. A plane's explode clip takes one
// where the plane was, facing the way it flew.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "world/UnitExplosionAnimation.h"

namespace engine {
class ParticleEmitter;
}
class GameWorldSpace;

class FalldownAnimation : public AObject {
    SKY_COMPONENT(FalldownAnimation, AObject)

public:
    float gravity = 9.8f;         // speed along the nose, units per second
    float smooth = 1;             // how fast the nose turns down, share per second
    engine::Vec3 centerOffset{0}; // the point tested against the ground, from the position
    engine::Ref<UnitExplosionAnimation> planeExplosionAnimation; // a template, optional
    engine::Ref<engine::ParticleEmitter> smokeEffect;            // optional
    engine::Ref<GameWorldSpace> gameWorldSpace;                  // found before the first frame

    // Called on a template: an instance from the scene's pool at the pose, activated.
    FalldownAnimation* Instantiate(engine::Vec3 position, engine::Quat rotation);
    // Stops the smoke and gives the wreck back to the pool.
    void Remove();

    void OnEnable() override;
    void Start() override;
    void Update() override;
};
