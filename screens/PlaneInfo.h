// Feeds the HUD from the player's current plane: the health bar from its armour, the overheat
// bar from its machine gun (each physics step, when the heat changed), the bombs left from its
// launcher, and the two alarms: low health below alarmRate, overheat above 1 - alarmRate (both
// strict). Between planes the bars keep their last values.
#pragma once

#include "combat/Airplane.h"
#include "combat/BombLauncher.h"
#include "combat/MachineGun.h"
#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"
#include "ui/UIAnimationClip.h"
#include "ui/UICountIndicator.h"
#include "ui/UIProgressBar.h"

class PlaneInfo : public PlayerListener {
    SKY_COMPONENT(PlaneInfo, PlayerListener)

public:
    engine::Ref<MachineGun> machineGun;
    engine::Ref<BombLauncher> bombLauncher;
    // Copied from the HUD before the first frame.
    engine::Ref<UIProgressBar> healthBar;
    engine::Ref<UIProgressBar> overheatBar;
    engine::Ref<UICountIndicator> bombsIndicator;
    engine::Ref<UIAnimationClip> lowHealthAnimation;
    engine::Ref<UIAnimationClip> overheatAnimation;
    float alarmRate = 0.25f;
    float overheat = 0; // the heat last shown

    void OnUnitSet(AObject* plane) override;

    void Start() override;
    void FixedUpdate() override;

private:
    void OnArmorUpdated(Armor& armor);
    void OnAmmoCountUpdated(BombLauncher& launcher, int count);
    void OnPlaneDestroyed(Target& plane);
    // Unsubscribes from the plane followed now, if any.
    void Leave();
    static void Alarm(UIAnimationClip* animation, bool on);

    engine::Ref<Airplane> plane_; // the plane subscribed to, until its destruction
};
