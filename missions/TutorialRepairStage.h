// Pick up a repair kit: one is put out at spawnPoint and slide 2 is shown; when the kit leaves
// the field (picked up, or expired) the overlay goes and the stage completes. The plane lost
// first, the overlay goes.
#pragma once

#include "engine/core/Ref.h"
#include "missions/TutorialStage.h"
#include "player/Bonus.h"

class TutorialRepairStage : public TutorialStage {
    SKY_COMPONENT(TutorialRepairStage, TutorialStage)

public:
    engine::Ref<Bonus> repairKitPrefab; // template
    engine::Ref<engine::Transform> spawnPoint;

    Bonus* kit() const { return kit_.get(); }

    void Init() override;
    AutoPilotGoal::Goal goal() const override;

private:
    void OnKitRemoved(Bonus& kit);
    void OnPlaneDestroyed(Target& plane);

    engine::Ref<Bonus> kit_;
    engine::Ref<Target> airplane_;
};
