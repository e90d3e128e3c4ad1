/*
 * Adds up physics steps and calls Destroy on the one that reaches the time, then stops counting
 * until enabled again.
 */
#include "combat/TargetLifeTime.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(TargetLifeTime) {
    SKY_FIELD(target);
    SKY_FIELD(time);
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
