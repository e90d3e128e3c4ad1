/*
 * Holds what all scenarios share: the creation and finish events, the lookup by tag, and the names
 * under which data refers to missions and maps. Awake announces the scenario to the static
 * onLoaded, and Finish raises the scenario's own onFinished, which derived kinds call last.
 */
#include "missions/Scenario.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

#include <deque>
#include <string>

engine::Event<Scenario&> Scenario::onLoaded;

namespace {
// "Mission1" ... "Mission28", "MissionFinal"; "Map1" ... "Map15": the names data may use.
std::vector<std::pair<const char*, int>> Names(const char* prefix, int count, const char* last) {
    // A deque never moves its strings, so the pointers stay good for the process.
    static std::deque<std::string> storage;
    // Names count from 1 and values from 0: "Mission1" is 0 and "Mission28" is 27. The optional
    // last name takes the next value, so "MissionFinal" is 28.
    std::vector<std::pair<const char*, int>> names;
    for (int i = 0; i < count; ++i) {
        storage.push_back(std::string(prefix) + std::to_string(i + 1));
        names.emplace_back(storage.back().c_str(), i);
    }
    if (last) names.emplace_back(last, count);
    return names;
}
} // namespace

const std::vector<std::pair<const char*, int>>& engine::EnumNames<Scenario::Campaign>::Get() {
    // Built once, on first use; the returned reference stays valid afterwards.
    static const auto names = Names("Mission", Scenario::CAMPAIGN_COUNT - 1, "MissionFinal");
    return names;
}

const std::vector<std::pair<const char*, int>>& engine::EnumNames<Scenario::Map>::Get() {
    static const auto names = Names("Map", Scenario::MAP_COUNT, nullptr);
    return names;
}

SKY_REFLECT(Scenario) {
    SKY_FIELD(scenarioTimer);
}

Scenario* Scenario::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<Scenario>() : nullptr;
}

void Scenario::Finish() {
    onFinished.Raise(*this);
}

void Scenario::Awake() {
    onLoaded.Raise(*this);
}
