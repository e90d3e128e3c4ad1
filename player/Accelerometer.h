// The device's smoothed deviation from its neutral posture, in g. The neutral posture is fixed
// scene data (no calibration at run time): in landscape with the top to the left, tilted back
// 45 degrees, the reading is (-0.7, 0, -0.7). The smoothing is per frame, so its time constant
// follows the frame rate; while disabled the value is kept and smoothing resumes from it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Accelerometer : public engine::Behaviour {
    SKY_COMPONENT(Accelerometer, engine::Behaviour)

public:
    engine::Vec3 defaultAcceleration{-0.7f, 0, -0.7f};
    float filterRatio = 0.4f; // weight of the newest sample

    engine::Vec3 acceleration() const { return acceleration_; }
    void ApplyFilter(engine::Vec3 sample) {
        acceleration_ = sample * filterRatio + acceleration_ * (1 - filterRatio);
    }

    // Starts from the first sample, with no ramp.
    void Start() override;
    void Update() override;

private:
    engine::Vec3 acceleration_{0};
};
