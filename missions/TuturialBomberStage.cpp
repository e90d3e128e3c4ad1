/*
 * Runs the bombing lesson from three events: the building's destruction completes it, the plane's
 * destruction only ends the help, and an empty bomb count brings a kit. Init makes the building,
 * hears the plane and its launcher, and then shows the help. The plane is kept in airplane_ so
 * that UnhearPlane can undo exactly those subscriptions.
 */
#include "missions/TuturialBomberStage.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "ui/UIButton.h"

SKY_REFLECT(TuturialBomberStage) {
    SKY_FIELD(restoreKit).Required("the kit that reloads the bombs");
    SKY_FIELD(barrakPrefab).Required("the practice building");
    SKY_FIELD(barrakSpawnPoint).Required("where the practice building stands");
    SKY_FIELD(bonusSpawnPoint).Required("where the restore kit appears");
}

void TuturialBomberStage::Init() {
    const engine::GameObject* prefab = barrakPrefab.get();
    const engine::Transform* at = barrakSpawnPoint.get();
    if (prefab && at) {
        engine::GameObject* copy =
            engine::Runtime::Current().Instantiate(*prefab, at->position(), at->rotation());
        // The template is a plain object, so the Target is looked up on the copy. If there is
        // none, barrak_ stays null and goal() asks for nothing.
        barrak_ = copy ? copy->GetComponent<Target>() : nullptr;
    }
    if (Target* b = barrak_.get())
        b->onDestroyed.Subscribe(this, &TuturialBomberStage::OnBarrakDestroyed);
    // The cast is needed to reach the bomb launcher. A player's target that is not an Airplane
    // counts as no plane.
    airplane_ = dynamic_cast<Airplane*>(PlayerPlane());
    if (Airplane* plane = airplane_.get()) {
        if (BombLauncher* bombs = plane->bombLauncher.get())
            bombs->onAmmoCountUpdated.Subscribe(this, &TuturialBomberStage::OnAmmoCountUpdated);
        plane->onDestroyed.Subscribe(this, &TuturialBomberStage::OnPlaneDestroyed);
    }
    FindScreen();
    HelpStep();
}

void TuturialBomberStage::HelpStep() {
    ShowPart(Part::BombsIndicator, true);
    ShowPart(Part::BombButton, true);
    if (const ScenarioHud* hud = ScenarioHud::Find())
        if (UIButton* b = hud->GetBombButton())
            b->onClicked.Subscribe(this, &TuturialBomberStage::OnBombClicked);
    ShowSlide(3);
    PlayHint(ScenarioTutorialScreen::Hint::Bomb);
}

void TuturialBomberStage::OnBombClicked(UIButton* button) {
    // Heard once: the first click ends the hint and later clicks no longer come here.
    button->onClicked.Unsubscribe(this, &TuturialBomberStage::OnBombClicked);
    StopHint(ScenarioTutorialScreen::Hint::Bomb);
}

void TuturialBomberStage::OnAmmoCountUpdated(BombLauncher&, int count) {
    // Counts of 2 and 1 pass by, and the update to 0 puts out one kit. The subscription stays, so
    // emptying a reloaded plane brings another.
    if (count != 0) return;
    RestoreKit* kit = restoreKit.get();
    const engine::Transform* at = bonusSpawnPoint.get();
    if (kit && at) kit->Instantiate(at->position(), at->rotation());
}

void TuturialBomberStage::UnhearPlane() {
    // Works through airplane_, so callers must clear that reference only after this call.
    if (Airplane* plane = airplane_.get()) {
        if (BombLauncher* bombs = plane->bombLauncher.get())
            bombs->onAmmoCountUpdated.Unsubscribe(this, &TuturialBomberStage::OnAmmoCountUpdated);
        plane->onDestroyed.Unsubscribe(this, &TuturialBomberStage::OnPlaneDestroyed);
    }
}

void TuturialBomberStage::OnBarrakDestroyed(Target& barrak) {
    barrak.onDestroyed.Unsubscribe(this, &TuturialBomberStage::OnBarrakDestroyed);
    UnhearPlane();
    airplane_ = nullptr;
    HideScreen();
    Complete();
}

// The building's subscription is left in place, so its destruction after the plane's still
// completes the stage.
void TuturialBomberStage::OnPlaneDestroyed(Target&) {
    UnhearPlane();
    airplane_ = nullptr;
    HideScreen();
}

AutoPilotGoal::Goal TuturialBomberStage::goal() const {
    const Target* b = barrak_.get();
    // Checked separately because the reference may still resolve to a building that is already
    // dead.
    if (!b || !b->isAlive()) return {};
    return {AutoPilotGoal::Kind::Bomb, b->position(), 0};
}
