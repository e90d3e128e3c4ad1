/*
 * Plays the stages as a queue whose front is the current lesson. A stage's completion takes it off
 * the list and starts the next one, all inside that stage's own Complete call.
 */
#include "missions/TutorialMission.h"

#include "engine/core/FieldCodecs.h"
#include "missions/MissionChecks.h"
#include "missions/TutorialControlStage.h"

SKY_REFLECT(TutorialMission) {
    SKY_FIELD(stages);
    r.Validator([](const TutorialMission& m, std::vector<std::string>& problems) {
        MissionChecks::NoEmptyEntries("stages", m.stages, problems);
        for (size_t i = 0; i < m.stages.size(); ++i)
            if (dynamic_cast<const TutorialControlStage*>(m.stages[i].get()))
                problems.push_back("stages/" + std::to_string(i) +
                                   ": a TutorialControlStage waits only for a steering press "
                                   "and puts out no target; give the lessons their targets");
    });
}

void TutorialMission::StartNextStage() {
    started_ = true;
    if (stages.empty()) {
        Complete();
        return;
    }
    TutorialStage* next = stages.front().get();
    if (!next) { // a stage that no longer exists cannot complete: skip it
        stages.erase(stages.begin());
        StartNextStage();
        return;
    }
    // Subscribed before Init, so a stage that completes during its own Init is still heard.
    next->onCompleted.Subscribe(this, &TutorialMission::OnStageCompleted);
    next->Init();
}

void TutorialMission::OnStageCompleted(TutorialStage& stage) {
    stage.onCompleted.Unsubscribe(this, &TutorialMission::OnStageCompleted);
    // Removal comes before the next start, since StartNextStage takes whatever is in front and
    // would otherwise run the finished stage again.
    MissionChecks::RemoveFirst(stages, stage);
    StartNextStage();
}

AutoPilotGoal::Goal TutorialMission::CurrentGoal() const {
    // Until the start, the front stage has not had its Init, so its goal is withheld.
    if (!started_ || stages.empty()) return {};
    const TutorialStage* current = stages.front().get();
    return current ? current->goal() : Goal{};
}
