/*
 * Finds the HUD by its type, none without a runtime.
 */
#include "missions/ScenarioHud.h"

#include "engine/core/Runtime.h"

ScenarioHud* ScenarioHud::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<ScenarioHud>() : nullptr;
}
