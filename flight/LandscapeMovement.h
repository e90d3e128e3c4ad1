// Drives a ground unit along the level at a constant speed, glued to the ground's height while
// it moves, optionally turning about when sent against its facing and tilting its nose along
// the slope. Unlike the planes it keeps a real Stop/Move activity, which the unit's view and
// crew read, and reports every command.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/Movement.h"
#include "world/Landscape.h"

class LandscapeMovement : public Movement {
    SKY_COMPONENT(LandscapeMovement, Movement)

public:
    engine::Ref<engine::Transform> unit; // the moved unit
    float speed = 1;                     // units per second
    bool autoRotate = false;             // turn about when sent against the facing
    bool pitch = false;                  // tilt the nose along the path
    // The footprint along z either side of the unit's origin: the unit rides on the lowest
    // ground under it, so over a crest neither end hangs in the air. 0: the ground under the
    // origin alone.
    float halfLength = 0;
    engine::Ref<Landscape> landscape; // the level's ground, found before the first frame
    engine::Vec3 direction{0};        // the last commanded direction
    engine::Vec3 previousPosition{0}; // this object's position at the last tilt update
    State state = State::Stop;

    State activeState() const override { return state; }
    void Move(engine::Vec3 value) override;
    void Stop() override;

    void OnEnable() override;
    void Start() override;
    void Update() override;
};
