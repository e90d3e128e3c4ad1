// What the mission scenario looks for at a mission's end, by the tag "Statistics": a screen
// shown once with the finished scenario. Showing does nothing here; the kinds decide.
#pragma once

#include "missions/ScenarioStatistics.h"
#include "screens/FullScreenController.h"

class Statistics : public FullScreenController, public ScenarioStatistics {
    SKY_COMPONENT(Statistics, FullScreenController)

public:
    static constexpr const char* TAG = ScenarioStatistics::TAG;

    void Show(MissionScenario& scenario) override { (void)scenario; }
};
