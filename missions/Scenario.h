// The base of every scenario: the object that owns a mission's course, loaded into the mission
// scene beside its map by the mission loader and found there by its tag. Every scenario tells
// the game it exists when it is created (onLoaded: the achievements start listening there) and
// raises onFinished once its course is over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "missions/ScenarioTimer.h"

class Scenario : public engine::Behaviour {
    SKY_COMPONENT(Scenario, engine::Behaviour)

public:
    static constexpr const char* TAG = "Scenario";

    // The mission numbers: a record's `mission`, the number in "Missions/Mission{0}".
    enum class Campaign {
        Mission1 = 0,
        Mission2,
        Mission3,
        Mission4,
        Mission5,
        Mission6,
        Mission7,
        Mission8,
        Mission9,
        Mission10,
        Mission11,
        Mission12,
        Mission13,
        Mission14,
        Mission15,
        Mission16,
        Mission17,
        Mission18,
        Mission19,
        Mission20,
        Mission21,
        Mission22,
        Mission23,
        Mission24,
        Mission25,
        Mission26,
        Mission27,
        Mission28,
        MissionFinal = 28,
    };
    static constexpr int CAMPAIGN_COUNT = 29;
    // The map numbers: a mission scenario's `map`, the number in "Maps/Map{0}".
    enum class Map {
        Map1 = 0,
        Map2,
        Map3,
        Map4,
        Map5,
        Map6,
        Map7,
        Map8,
        Map9,
        Map10,
        Map11,
        Map12,
        Map13,
        Map14,
        Map15,
    };
    static constexpr int MAP_COUNT = 15;

    // Raised with every scenario when its object is created.
    static engine::Event<Scenario&> onLoaded;
    engine::Event<Scenario&> onFinished;

    engine::Ref<ScenarioTimer> scenarioTimer;

    // The scenario on the object tagged "Scenario", or none.
    static Scenario* Find();

    // Raises onFinished.
    virtual void Finish();

    void Awake() override;
};

namespace engine {
template <>
struct EnumNames<Scenario::Campaign> {
    static const std::vector<std::pair<const char*, int>>& Get();
};
template <>
struct EnumNames<Scenario::Map> {
    static const std::vector<std::pair<const char*, int>>& Get();
};
} // namespace engine
