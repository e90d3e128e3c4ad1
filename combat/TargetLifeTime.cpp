#include "combat/TargetLifeTime.h"

#include "engine/core/Time.h"

SKY_REFLECT(TargetLifeTime) {
    r.Field("target", &TargetLifeTime::target);
    r.Field("time", &TargetLifeTime::time);
}

void TargetLifeTime::OnEnable() {
    timer = 0;
}

void TargetLifeTime::FixedUpdate() {
    if (timer >= time) return;
    timer += engine::Time::fixedDeltaTime();
    if (timer >= time)
        if (Target* t = target.get()) t->Destroy();
}
