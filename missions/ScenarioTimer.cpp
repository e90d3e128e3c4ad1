/*
 * Adds up the time of the physics steps that pass unpaused, and writes a time as minutes and
 * seconds.
 */
#include "missions/ScenarioTimer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <cstdio>

SKY_REFLECT(ScenarioTimer) {
    SKY_FIELD(pause);
}

ScenarioTimer* ScenarioTimer::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<ScenarioTimer>() : nullptr;
}

std::string ScenarioTimer::Format(float seconds) {
    // Both casts cut toward zero, so 59.9 s reads "00:59"; 6000 s takes a third minute digit,
    // "100:00".
    const int minutes = static_cast<int>(seconds / 60);
    const int rest = static_cast<int>(seconds - static_cast<float>(minutes) * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

std::string ScenarioTimer::text() const {
    return Format(value_);
}

void ScenarioTimer::FixedUpdate() {
    if (!pause) value_ += engine::Time::deltaTime();
}
