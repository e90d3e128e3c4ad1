// What a mission scenario asks of the statistics screen: to be shown once, 3 s after the
// mission's end, with the scenario itself. The screen reads missionCompleted and missionResult,
// stores the record's status and best score, and freezes the game. Implemented by the screens;
// found in the scene by the tag "Statistics".
#pragma once

class MissionScenario;

class ScenarioStatistics {
public:
    static constexpr const char* TAG = "Statistics";

    virtual ~ScenarioStatistics() = default;

    // The screen on the object tagged "Statistics", or none.
    static ScenarioStatistics* Find();

    virtual void Show(MissionScenario& scenario) = 0;
};
