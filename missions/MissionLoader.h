// The mission scene's loader: before its first frame it turns the stored mission number into
// the mission's map and scenario, copies of the resources "Maps/Map{m}" and "Missions/Mission{n}",
// placed side by side at the loader's pose (the scenario's creation starts the mission).
//
// Anything it cannot load (no record for the number, a missing or wrong-kind scenario or map)
// is told on the terminal with the resource path, and the game goes back to the campaign
// screen instead of playing an empty scene.
//
// The run's report (--report) gets `mission`, the record's stored `status` and `bestScore`, and
// `medals` (the player's count) at the load and again when the scenario has finished.
#pragma once

#include "core/AObject.h"
#include "missions/Scenario.h"

#include <string>

class MissionScenario;

class MissionLoader : public AObject {
    SKY_COMPONENT(MissionLoader, AObject)

public:
    static constexpr const char* TAG = "MissionLoader";
    static constexpr const char* MISSION = "Mission"; // the key of the stored mission number
    static constexpr const char* MISSION_PATH_FORMAT = "Missions/Mission{0}";
    static constexpr const char* MAP_PATH_FORMAT = "Maps/Map{0}";

    std::string missionPathFormat = MISSION_PATH_FORMAT;
    std::string mapPathFormat = MAP_PATH_FORMAT;

    // The stored mission number; 0 when never stored.
    static int mission();
    static void setMission(int value);
    static void SetMission(Scenario::Campaign value) { setMission(static_cast<int>(value)); }
    static MissionLoader* Find();

    // "{0}" of the format replaced by the number in plain decimal.
    static std::string Path(const std::string& format, int number);
    // A map template: a tree that holds the ground (a Landscape).
    static bool IsMap(const engine::GameObject* root);

    // The scenario and map copies it made, or none before Load or after a failed one.
    MissionScenario* scenario() const;
    engine::GameObject* map() const;

    // Returns false (after sending the game back to the campaign screen) when nothing could be
    // loaded.
    bool Load();

    void Start() override;

private:
    bool GiveUp(const std::string& why);
    // The run's report (--report): the mission number, its record's stored status and best
    // score, the player's medals; again when the scenario has finished.
    void Report();
    void OnScenarioFinished(Scenario& scenario);

    engine::Ref<MissionScenario> scenario_;
    engine::Ref<engine::GameObject> map_;
};
