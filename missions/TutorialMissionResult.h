// The tutorial's result: status Close, so the lesson earns no medal and keeps its record's
// status, while winning it still opens the next mission.
#pragma once

#include "missions/MissionResult.h"

class TutorialMissionResult : public MissionResult {
    SKY_COMPONENT(TutorialMissionResult, MissionResult)
};
