// The mission camera: follows its target along the level (z) at its own height, held inside the
// camera border. It keeps its last target after the plane is destroyed.
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "flight/CameraBorder.h"

class DynamicCamera : public AObject {
    SKY_COMPONENT(DynamicCamera, AObject)

public:
    // Optional: without one the camera does not follow. Unset, the scene's border (by its tag)
    // is taken when the camera is placed.
    engine::Ref<CameraBorder> cameraBorder;
    engine::Ref<AObject> target;

    // The border measures itself against the camera's view, then the camera goes to the point.
    void Init(engine::Vec3 point);
    void SetPosition(engine::Vec3 point);
    void SetTarget(AObject* value) { target = value; }

    // After every frame update, so it sees where the plane flew this frame.
    void LateUpdate() override;
};
