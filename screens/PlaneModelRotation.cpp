/*
 * Turns drags on the touch pad into a spin of the hangar's model. OnTouchMoved only stores an
 * impulse; Update fades and applies it, so the spin goes on after the drag ends.
 */
#include "screens/PlaneModelRotation.h"

#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(PlaneModelRotation) {
    SKY_FIELD(touchPad).Required("the surface that is dragged");
    SKY_FIELD(planeModel).Required("the hangar's anchor, whose active model spins");
    SKY_FIELD(sensitivity);
    SKY_FIELD(rotateVector);
    SKY_FIELD(smooth);
}

void PlaneModelRotation::Start() {
    if (UITouchPad* pad = touchPad.get())
        pad->onTouchMoved.Subscribe(this, &PlaneModelRotation::OnTouchMoved);
}

void PlaneModelRotation::OnDestroy() {
    if (UITouchPad* pad = touchPad.get())
        pad->onTouchMoved.Unsubscribe(this, &PlaneModelRotation::OnTouchMoved);
}

void PlaneModelRotation::OnTouchMoved(UITouchPad*, engine::Vec2 delta) {
    const PlaneModel* model = planeModel.get();
    if (!model || !model->activeModel()) return;
    // Each move replaces the impulse and does not add to it: at sensitivity 100 and 200 dots per
    // inch, 10 pixels along x give -5.
    impulse = -delta.x * sensitivity / engine::Screen::dpi();
}

void PlaneModelRotation::Update() {
    const PlaneModel* model = planeModel.get();
    engine::Transform* active = model ? model->activeModel() : nullptr;
    if (!active || !(std::abs(impulse) > 0.1f)) return;
    // Fades before turning: at 0.02 s and smooth 1 an impulse of 5 becomes 4.9, and the model
    // turns by 4.9 this frame.
    impulse = Utils::Lerp(impulse, 0, engine::Time::deltaTime() * smooth);
    active->Rotate(rotateVector * impulse, engine::Space::Self);
}
