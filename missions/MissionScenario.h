// The course of one mission, from the objective screen to the statistics:
//
//   created            onLoaded (achievements subscribe to onFinished)
//   before frame 1     pause menu Setup; HUD menu button -> pause menu; objective's ends and the
//                      player spawner heard; player SetSpawner; objective screen filled, shown
//   start pressed      timer runs; missionStarded; MissionStarted on every listener under the
//                      scenario (active objects, hierarchy order); the player's plane spawned
//   the end            the first of: objective onCompleted (won), onFailed, the player's plane
//                      destroyed (lost). "Mission completed" / "Mission failed" on the HUD;
//                      timer paused and added to the total play time; MissionFinished on every
//                      listener; the theme 2.9 s later; 3 s later Finish: the statistics screen
//                      is shown, then onFinished
//
// The world is not stopped at the end: units fly and fight on for those 3 s. Only the first end
// counts. Resuming the application during a running mission shows the pause menu.
#pragma once

#include "engine/core/Ref.h"
#include "missions/Mission.h"
#include "missions/MissionResult.h"
#include "missions/Scenario.h"
#include "player/FragsController.h"
#include "spawning/PlayerSpawner.h"

#include <string>
#include <vector>

class ScenarioHud;
class ScenarioObjectiveScreen;

class MissionScenario : public Scenario {
    SKY_COMPONENT(MissionScenario, Scenario)

public:
    static constexpr const char* MISSION_COMPLETED = "Mission completed";
    static constexpr const char* MISSION_FAILED = "Mission failed";
    static constexpr float THEME_DELAY = 2.9f; // seconds of game time after the end
    static constexpr float DELAY = 3.0f;

    engine::Ref<Mission> mission;
    engine::Ref<MissionResult> missionResult;
    engine::Ref<PlayerSpawner> playerSpawner;
    std::string title;
    std::string description;
    std::string objectiveImagePath; // a texture resource; empty or missing keeps the default
    Scenario::Map map = Scenario::Map::Map1;

    bool missionCompleted() const { return missionCompleted_; }
    bool missionStarded() const { return missionStarded_; }
    bool finished() const { return finished_; }
    // Frag bonuses the player earned in this mission (for the run's report).
    int frags() const { return frags_; }

    // The statistics screen, then onFinished.
    void Finish() override;
    void PlayTheme();

    // The data rules over the whole mission (the scenario's object and everything under it):
    // a spawner with maxUnitLimit 0 is fed by a WarehouseTrigger, a BigCannon waits for the
    // mission's start.
    static void CheckMissionTree(const MissionScenario& scenario,
                                 std::vector<std::string>& problems);

    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

protected:
    // The end of the mission (won or lost); only the first call counts.
    void FinishMission(bool completed);
    // Tells every MissionListener on the scenario's object and its active descendants, in
    // hierarchy order.
    void TellListeners(bool started);

private:
    void OnMissionCompleted(Mission& objective);
    void OnMissionFialed(Mission& objective);
    void OnPlayerSpawned(Target& plane);
    void OnPlayerDestroyed(Target& plane);
    void OnStarted(ScenarioObjectiveScreen& screen);
    void OnMenuButtonClicked(ScenarioHud& hud);
    void OnFrag(FragsController::FragType type, int points);
    void Report();

    bool finished_ = false;
    bool missionCompleted_ = false;
    bool missionStarded_ = false;
    int frags_ = 0;
    int reportedScore_ = -1;
};
