/*
 * Looks the overlay up by tag, then by component, and gives null when either is absent.
 */
#include "missions/ScenarioTutorialScreen.h"

#include "engine/core/Runtime.h"

ScenarioTutorialScreen* ScenarioTutorialScreen::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<ScenarioTutorialScreen>() : nullptr;
}
