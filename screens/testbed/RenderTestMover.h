// Circles its start point in the RenderTest scene, so its trail has something to draw.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class RenderTestMover : public engine::Behaviour {
    SKY_COMPONENT(RenderTestMover, engine::Behaviour)

public:
    engine::Vec3 centre{0.0f};
    float radius = 1.0f;
    float speed = 3.0f; // radians per scaled second

    void Update() override;

private:
    float angle_ = 0.0f;
};
