// The tutorial's objective: its stages, played one after another from the mission's start;
// each completed stage leaves the list, and the list running empty completes the objective.
// It never fails by itself (only the loss of the player's plane loses the mission). It tells
// the autopilot what the current lesson asks for.
#pragma once

#include "combat/MissionListener.h"
#include "crews/AutoPilotGoal.h"
#include "engine/core/Ref.h"
#include "missions/Mission.h"
#include "missions/TutorialStage.h"

#include <vector>

class TutorialMission : public Mission, public MissionListener, public AutoPilotGoal {
    SKY_COMPONENT(TutorialMission, Mission)

public:
    std::vector<engine::Ref<TutorialStage>> stages; // in play order

    void MissionStarted() override { StartNextStage(); }
    void MissionFinished() override {}
    Goal CurrentGoal() const override;

private:
    void StartNextStage();
    void OnStageCompleted(TutorialStage& stage);

    bool started_ = false;
};
