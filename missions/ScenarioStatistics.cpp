/*
 * Goes from the tag to the component, and gives null when either is absent.
 */
#include "missions/ScenarioStatistics.h"

#include "engine/core/Runtime.h"

ScenarioStatistics* ScenarioStatistics::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<ScenarioStatistics>() : nullptr;
}
