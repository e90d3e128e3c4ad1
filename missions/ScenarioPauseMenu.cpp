/*
 * Finds the tagged object, then its menu component; a gap at either step gives null.
 */
#include "missions/ScenarioPauseMenu.h"

#include "engine/core/Runtime.h"

ScenarioPauseMenu* ScenarioPauseMenu::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<ScenarioPauseMenu>() : nullptr;
}
