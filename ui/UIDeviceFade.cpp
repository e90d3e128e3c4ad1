/*
 * Moves one shared alpha toward the goal for the last used device each frame and writes it to the
 * pictures that Start gathered.
 */
#include "ui/UIDeviceFade.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "ui/UIInputDevice.h"

#include <algorithm>

SKY_REFLECT(UIDeviceFade) {
    SKY_FIELD(elements);
    SKY_FIELD(fadedAlpha);
    SKY_FIELD(speed);
}

float UIDeviceFade::target() const {
    return UIInputDevice::Last() == UIInputDevice::Device::Pointer ? 1.0f : fadedAlpha;
}

void UIDeviceFade::Start() {
    for (auto& e : elements)
        if (engine::GameObject* o = e.get())
            for (MeshEditor* m : o->GetComponentsInChildren<MeshEditor>(true))
                pictures_.emplace_back(m);
}

void UIDeviceFade::Step(float dt) {
    const float goal = target();
    const float step = speed * std::max(dt, 0.0f);
    // The min and max stop exactly at the goal: a step of 0.4 takes 1 to 0.6, 0.2 and then 0.15.
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
    for (auto& p : pictures_)
        if (MeshEditor* m = p.get()) m->setAlpha(alpha);
}

void UIDeviceFade::Update() {
    Step(engine::Time::unscaledDeltaTime());
}
