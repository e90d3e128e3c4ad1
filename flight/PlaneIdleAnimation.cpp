#include "flight/PlaneIdleAnimation.h"

#include "engine/core/Time.h"

SKY_REFLECT(PlaneIdleAnimation) {
    r.Field("movement", &PlaneIdleAnimation::movement);
    r.Field("rotateAngle", &PlaneIdleAnimation::rotateAngle);
    r.Field("rotateSpeed", &PlaneIdleAnimation::rotateSpeed);
    r.Field("rotateDirection", &PlaneIdleAnimation::rotateDirection);
    r.Validator([](const PlaneIdleAnimation& a, std::vector<std::string>& problems) {
        if (!a.movement.get()) problems.push_back("movement: the model banks with a movement");
    });
}

void PlaneIdleAnimation::OnEnable() {
    setLocalRotation(engine::math::Identity());
}

void PlaneIdleAnimation::Update() {
    const Movement* m = movement.get();
    if (!m) return;
    engine::Quat target = engine::math::Euler(rotateDirection * (m->steering().y * rotateAngle));
    setLocalRotation(
        engine::math::Slerp(localRotation(), target, engine::Time::deltaTime() * rotateSpeed));
}
