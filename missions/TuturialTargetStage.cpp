/*
 * Teaches approach and fire as a one-way sequence of steps, Move to Fire to Finish, advanced by
 * FixedUpdate from the plane's distance and presence. Completion does not depend on the step: the
 * target's destruction ends the stage from any of them. The flag running_ spans the time between
 * Init and that moment and gates both the stepping and the autopilot's goal.
 */
#include "missions/TuturialTargetStage.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "player/Player.h"
#include "ui/UIRepeatButton.h"

#include <glm/geometric.hpp>

SKY_REFLECT(TuturialTargetStage) {
    SKY_FIELD(barrelPrefab).Required("the practice target");
    SKY_FIELD(spawnPoint).Required("where the practice target stands");
}

void TuturialTargetStage::Init() {
    running_ = true;
    const engine::GameObject* prefab = barrelPrefab.get();
    const engine::Transform* at = spawnPoint.get();
    if (prefab && at) {
        engine::GameObject* copy =
            engine::Runtime::Current().Instantiate(*prefab, at->position(), at->rotation());
        // A copy without a Target leaves target_ null, and then the Fire step is never reached.
        target_ = copy ? copy->GetComponent<Target>() : nullptr;
    }
    if (Target* t = target_.get())
        t->onDestroyed.Subscribe(this, &TuturialTargetStage::OnTargetDestroyed);
    FindScreen();
    MoveStep();
}

void TuturialTargetStage::MoveStep() {
    // The two buttons have separate handlers, so pressing climb stops only the climb hint and the
    // dive hint stays until its own press.
    stage_ = Stage::Move;
    for (Part part : {Part::FireButton, Part::BombButton, Part::BombsIndicator, Part::InfoBar})
        ShowPart(part, false);
    if (const ScenarioHud* hud = ScenarioHud::Find()) {
        if (UIRepeatButton* b = hud->GetUpButton())
            b->onPressed.Subscribe(this, &TuturialTargetStage::OnUpPressed);
        if (UIRepeatButton* b = hud->GetDownButton())
            b->onPressed.Subscribe(this, &TuturialTargetStage::OnDownPressed);
    }
    ShowSlide(0);
    PlayHint(ScenarioTutorialScreen::Hint::Up);
    PlayHint(ScenarioTutorialScreen::Hint::Down);
}

void TuturialTargetStage::FireStep() {
    stage_ = Stage::Fire;
    ShowPart(Part::FireButton, true);
    ShowPart(Part::InfoBar, true);
    if (const ScenarioHud* hud = ScenarioHud::Find())
        if (UIRepeatButton* b = hud->GetFireButton())
            b->onPressed.Subscribe(this, &TuturialTargetStage::OnFirePressed);
    ShowSlide(1);
    PlayHint(ScenarioTutorialScreen::Hint::Fire);
}

// Only the help ends here. The target is still heard and running_ stays true, so its destruction
// can still complete the stage.
void TuturialTargetStage::FinishStep() {
    stage_ = Stage::Finish;
    HideScreen();
}

void TuturialTargetStage::FixedUpdate() {
    // Without a Player nothing advances; a Player without a plane is the case that leads to
    // Finish.
    if (!running_ || !Player::Find()) return;
    const Target* plane = PlayerPlane();
    const Target* t = target_.get();
    // The limit is exclusive: at 23.9 units the Fire step begins, at exactly 24 it does not.
    // Checking for Move makes this happen once, so the fire button is subscribed once and flying
    // away again does not hide it.
    if (plane && stage_ == Stage::Move && t &&
        glm::distance(t->position(), plane->position()) < FIRE_DISTANCE)
        FireStep();
    else if (!plane && stage_ != Stage::Finish)
        FinishStep();
}

void TuturialTargetStage::OnTargetDestroyed(Target& target) {
    target.onDestroyed.Unsubscribe(this, &TuturialTargetStage::OnTargetDestroyed);
    // Dealt before Complete, which starts the next lesson within the call, so the hit lands before
    // that lesson's Init. With no plane it is skipped.
    if (Target* plane = PlayerPlane()) plane->Hit(Damage(5, 5, 5, 5, 0), target.position());
    // Also cleared before Complete, so this stage has stopped stepping and has no goal when the
    // next one begins.
    running_ = false;
    Complete();
}

// Each hint handler hears its button's first press only.
void TuturialTargetStage::OnUpPressed(UIRepeatButton* button) {
    button->onPressed.Unsubscribe(this, &TuturialTargetStage::OnUpPressed);
    StopHint(ScenarioTutorialScreen::Hint::Up);
}

void TuturialTargetStage::OnDownPressed(UIRepeatButton* button) {
    button->onPressed.Unsubscribe(this, &TuturialTargetStage::OnDownPressed);
    StopHint(ScenarioTutorialScreen::Hint::Down);
}

void TuturialTargetStage::OnFirePressed(UIRepeatButton* button) {
    button->onPressed.Unsubscribe(this, &TuturialTargetStage::OnFirePressed);
    StopHint(ScenarioTutorialScreen::Hint::Fire);
}

AutoPilotGoal::Goal TuturialTargetStage::goal() const {
    const Target* t = target_.get();
    // The step is not consulted: the goal is to shoot from Init on, even while the fire button is
    // still hidden.
    if (!running_ || !t) return {};
    return {AutoPilotGoal::Kind::Shoot, t->position(), 0};
}
