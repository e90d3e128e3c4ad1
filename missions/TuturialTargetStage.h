// Fly to a practice target and shoot it. A copy of barrelPrefab stands at spawnPoint; first
// only climb and dive are shown (slide 0, both hinted); within 24 units of it the fire button
// and the score line come back (slide 1, fire hinted). Each hint stops at the first press of
// its button. Shot down, the target stings the plane (5 of every armor class, owner 0) and
// the stage completes. Without a plane the overlay goes.
#pragma once

#include "combat/Target.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/TutorialStage.h"

class UIRepeatButton;

class TuturialTargetStage : public TutorialStage {
    SKY_COMPONENT(TuturialTargetStage, TutorialStage)

public:
    enum class Stage { Move = 0, Fire = 1, Finish = 2 };
    static constexpr float FIRE_DISTANCE = 24; // units from the target to the plane

    engine::Ref<engine::GameObject> barrelPrefab;
    engine::Ref<engine::Transform> spawnPoint;

    Stage stage() const { return stage_; }
    Target* target() const { return target_.get(); }

    void Init() override;
    AutoPilotGoal::Goal goal() const override;
    void FixedUpdate() override;

private:
    void MoveStep();
    void FireStep();
    void FinishStep();
    void OnTargetDestroyed(Target& target);
    void OnUpPressed(UIRepeatButton* button);
    void OnDownPressed(UIRepeatButton* button);
    void OnFirePressed(UIRepeatButton* button);

    engine::Ref<Target> target_;
    Stage stage_ = Stage::Move;
    bool running_ = false; // from Init to completion
};
