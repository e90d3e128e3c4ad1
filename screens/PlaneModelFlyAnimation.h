// A plane model flying in: Play puts the model at startPoint's pose, and every frame it turns
// toward endPoint (position and rotation each along a spherical interpolation at rate
// frame time x smooth) until it is within MIN_DISTANCE of it; then Finish.
#pragma once

#include "screens/PlaneModelAnimation.h"

class PlaneModelFlyAnimation : public PlaneModelAnimation {
    SKY_COMPONENT(PlaneModelFlyAnimation, PlaneModelAnimation)

public:
    static constexpr float MIN_DISTANCE = 0.1f;

    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float smooth = 1; // per second
    bool playing = false;

    bool isPlaying() const override { return playing; }
    void Play(engine::Transform* target) override;
    // Stops and raises onFinished.
    void Finish() override;

    void Update() override;
};
