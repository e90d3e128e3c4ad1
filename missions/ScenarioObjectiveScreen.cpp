/*
 * Looks the screen up by tag, then by component; either one missing gives null.
 */
#include "missions/ScenarioObjectiveScreen.h"

#include "engine/core/Runtime.h"

ScenarioObjectiveScreen* ScenarioObjectiveScreen::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<ScenarioObjectiveScreen>() : nullptr;
}
