// A background layer that follows the camera's horizontal movement at a share of its speed, so
// far hills slide by slower than the ground. Placed after all frame updates, once the camera
// has moved. The smoothing time is the frame time itself: a layer chased that way moves
// about 0.63 of its target step each frame, so its apparent share is about 0.63 × ratio.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ParallaxEffect : public AObject {
    SKY_COMPONENT(ParallaxEffect, AObject)

public:
    float ratio = 0; // share of the camera's movement along z

    // Runtime.
    engine::Ref<engine::Transform> mainCameraLocation;
    engine::Vec3 previousCameraPosition{0}; // the origin until the first frame
    engine::Vec3 velocity{0};

    void Start() override;
    void LateUpdate() override;
};
