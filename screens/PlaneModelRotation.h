// Spins the hangar's active plane model with a finger or the mouse: a drag across the touch pad
// gives the model an impulse (pixels over the screen's dots per inch, so a drag of the same
// length spins the same on every screen) that dies away at `smooth` per second; the model turns
// about its own axes by rotateVector x impulse degrees every frame while |impulse| > 0.1.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "screens/PlaneModel.h"
#include "ui/UITouchPad.h"

class PlaneModelRotation : public engine::Behaviour {
    SKY_COMPONENT(PlaneModelRotation, engine::Behaviour)

public:
    engine::Ref<UITouchPad> touchPad;
    engine::Ref<PlaneModel> planeModel;
    float sensitivity = 1;
    engine::Vec3 rotateVector{0, 1, 0};
    float smooth = 1;
    float impulse = 0;

    void OnTouchMoved(UITouchPad* pad, engine::Vec2 delta);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
