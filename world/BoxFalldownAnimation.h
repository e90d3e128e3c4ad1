// A dropped cargo box: a pooled object that falls straight down and bursts on the ground.
// The cargo box drops one where it explodes.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/Effect.h"

class GameWorldSpace;

class BoxFalldownAnimation : public AObject {
    SKY_COMPONENT(BoxFalldownAnimation, AObject)

public:
    float gravity = 9.8f;                // fall speed, units per second
    engine::Vec3 centerOffset{0};        // the point tested against the ground, from the position
    engine::Ref<Effect> explosionEffect; // a template, optional
    engine::Ref<GameWorldSpace> gameWorldSpace; // found before the first frame

    // Called on a template: an instance from the scene's pool at the pose, activated.
    BoxFalldownAnimation* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();

    void Start() override;
    void Update() override;
};
