/*
 * Looks up the credits screen by type, null without a runtime.
 */
#include "missions/ScenarioCredits.h"

#include "engine/core/Runtime.h"

ScenarioCredits* ScenarioCredits::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<ScenarioCredits>() : nullptr;
}
