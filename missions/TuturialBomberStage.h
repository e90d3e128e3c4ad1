// Bomb a practice building. A copy of barrakPrefab stands at barrakSpawnPoint; the bomb count
// and the bomb button come back (slide 3, the bomb hinted until the first click). Each time the
// plane's bombs run out, a restore kit appears at bonusSpawnPoint to reload and try again. The
// building down, the overlay goes and the stage completes; the plane lost, the overlay goes.
#pragma once

#include "combat/Airplane.h"
#include "combat/BombLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/TutorialStage.h"
#include "player/RestoreKit.h"

class UIButton;

class TuturialBomberStage : public TutorialStage {
    SKY_COMPONENT(TuturialBomberStage, TutorialStage)

public:
    engine::Ref<RestoreKit> restoreKit;           // template
    engine::Ref<engine::GameObject> barrakPrefab; // template of the practice building
    engine::Ref<engine::Transform> barrakSpawnPoint;
    engine::Ref<engine::Transform> bonusSpawnPoint;

    Target* barrak() const { return barrak_.get(); }

    void Init() override;
    AutoPilotGoal::Goal goal() const override;

private:
    void HelpStep();
    void OnBombClicked(UIButton* button);
    void OnAmmoCountUpdated(BombLauncher& launcher, int count);
    void OnBarrakDestroyed(Target& barrak);
    void OnPlaneDestroyed(Target& plane);
    void UnhearPlane();

    engine::Ref<Target> barrak_;
    engine::Ref<Airplane> airplane_;
};
