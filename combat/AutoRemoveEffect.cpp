/*
 * Counts game time from each enabling and calls Remove once the count passes the delay.
 */
#include "combat/AutoRemoveEffect.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(AutoRemoveEffect) {
    SKY_FIELD(delay);
    r.Validator([](const AutoRemoveEffect& effect, std::vector<std::string>& problems) {
        if (!(effect.delay >= 0))
            problems.push_back("delay: an effect can't be shown for a negative time");
    });
}

void AutoRemoveEffect::OnEnable() {
    // A pooled effect still holds its last life's count, so it restarts here.
    timer = 0;
}

void AutoRemoveEffect::FixedUpdate() {
    timer += engine::Time::fixedDeltaTime();
    if (timer > delay) Remove();
}
