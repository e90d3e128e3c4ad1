// The hangar's moving anchor: it carries the hangar camera and glides from one plane model to
// the next when the plane selector picks another plane (critically damped, so it settles without
// overshooting), or jumps there when asked to without animation.
//
//   SetModel(i, animate)   the active model's spin is undone; selectedModel = i; without
//                          animation the anchor is at model i at once
//   every frame            while animating: smooth toward the model; within MIN_DISTANCE:
//                          onPlaneSwitched, animation over
#pragma once

#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

class PlaneModel : public AObject {
    SKY_COMPONENT(PlaneModel, AObject)

public:
    static constexpr float MIN_DISTANCE = 0.1f;

    engine::Event<PlaneModel&> onPlaneSwitched;
    // One per plane, in the order of the plane list.
    std::vector<engine::Ref<engine::Transform>> models;
    float smoothTime = 1; // seconds
    int selectedModel = -1;
    bool animate = false;
    engine::Vec3 velocity{0, 0, 0}; // the smoothing's running speed, units per second

    int modelCount() const { return static_cast<int>(models.size()); }
    // The selected model, or none when selectedModel is outside the list.
    engine::Transform* activeModel() const;

    void SetModel(int modelIndex, bool animate);

    void Update() override;
};
