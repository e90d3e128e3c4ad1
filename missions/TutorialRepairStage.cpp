/*
 * Puts out a kit and lets the kit's removal, for whatever reason, drive the completion. The plane
 * is followed only to take the overlay down, and is kept in airplane_ so that the same object can
 * be unsubscribed later.
 */
#include "missions/TutorialRepairStage.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TutorialRepairStage) {
    SKY_FIELD(repairKitPrefab).Required("the repair kit to pick up");
    SKY_FIELD(spawnPoint).Required("where the kit appears");
}

void TutorialRepairStage::Init() {
    Bonus* original = repairKitPrefab.get();
    const engine::Transform* at = spawnPoint.get();
    kit_ = original && at ? original->Instantiate(at->position(), at->rotation()) : nullptr;
    if (Bonus* k = kit_.get()) k->onRemoved.Subscribe(this, &TutorialRepairStage::OnKitRemoved);
    FindScreen();
    ShowSlide(2);
    airplane_ = PlayerPlane();
    if (Target* plane = airplane_.get())
        plane->onDestroyed.Subscribe(this, &TutorialRepairStage::OnPlaneDestroyed);
}

void TutorialRepairStage::OnKitRemoved(Bonus& kit) {
    kit.onRemoved.Unsubscribe(this, &TutorialRepairStage::OnKitRemoved);
    kit_ = nullptr;
    if (Target* plane = airplane_.get())
        plane->onDestroyed.Unsubscribe(this, &TutorialRepairStage::OnPlaneDestroyed);
    airplane_ = nullptr;
    HideScreen();
    Complete();
}

// Only the plane's subscription ends here. The kit's stays, so its later removal still completes
// the stage.
void TutorialRepairStage::OnPlaneDestroyed(Target& plane) {
    plane.onDestroyed.Unsubscribe(this, &TutorialRepairStage::OnPlaneDestroyed);
    airplane_ = nullptr;
    HideScreen();
}

AutoPilotGoal::Goal TutorialRepairStage::goal() const {
    const Bonus* k = kit_.get();
    if (!k) return {};
    // The position is read afresh on each call, and the kit's own range goes with it.
    return {AutoPilotGoal::Kind::FlyTo, k->position(), k->range};
}
