/*
 * Shows the state of the player's current plane on the HUD. Start copies the HUD's widgets, and
 * must run before OnUnitSet for the first values to reach them. OnUnitSet links the plane and its
 * parts; from then on armour and bomb counts arrive by event, while heat is polled in FixedUpdate.
 * plane_ marks the plane subscribed to, and Leave undoes those subscriptions.
 */
#include "screens/PlaneInfo.h"

#include "engine/core/FieldCodecs.h"
#include "screens/HUD.h"

SKY_REFLECT(PlaneInfo) {
    SKY_FIELD(alarmRate);
}

void PlaneInfo::Start() {
    const HUD* hud = HUD::Find();
    if (!hud) return;
    healthBar = hud->healthBar.get();
    overheatBar = hud->overheatBar.get();
    bombsIndicator = hud->bombsIndicator.get();
    lowHealthAnimation = hud->lowHealthAnimation.get();
    overheatAnimation = hud->overheatAnimation.get();
}

void PlaneInfo::Alarm(UIAnimationClip* animation, bool on) {
    // Acts only on a change, so repeated updates do not call Play on a clip that already runs.
    if (!animation || animation->isPlaying == on) return;
    if (on)
        animation->Play();
    else
        animation->Stop();
}

void PlaneInfo::OnUnitSet(AObject* unit) {
    // A null unit or one that is not an airplane is ignored, and the plane followed before stays
    // linked.
    auto* plane = dynamic_cast<Airplane*>(unit);
    if (!plane) return;
    // A plane set without the last one's destruction (a new spawn over a living plane) must not
    // leave the old subscriptions behind, nor double them when the pool brings the same back.
    Leave();
    machineGun = plane->machineGun.get();
    if (UIProgressBar* bar = healthBar.get()) bar->setProgress(plane->armorRate());
    // Kept as the heat last shown, so FixedUpdate stays idle until the gun's value differs;
    // without a gun the bar drops to 0.
    overheat = machineGun.get() ? machineGun->overheat : 0;
    if (UIProgressBar* bar = overheatBar.get()) bar->setProgress(overheat);
    // The last plane's alarms must not play on for this one; its own start with a later armour or
    // heat update.
    if (UIAnimationClip* a = lowHealthAnimation.get()) a->Stop();
    if (UIAnimationClip* a = overheatAnimation.get()) a->Stop();
    plane->armor.onUpdated.Subscribe(this, &PlaneInfo::OnArmorUpdated);
    plane->onDestroyed.Subscribe(this, &PlaneInfo::OnPlaneDestroyed);
    plane_ = plane;
    // Replaced only after Leave, which needs the old launcher to unsubscribe from it.
    bombLauncher = plane->bombLauncher.get();
    if (BombLauncher* l = bombLauncher.get()) {
        l->onAmmoCountUpdated.Subscribe(this, &PlaneInfo::OnAmmoCountUpdated);
        if (UICountIndicator* i = bombsIndicator.get()) i->SetCount(l->bombCount());
    }
}

void PlaneInfo::OnArmorUpdated(Armor& armor) {
    const float rate = armor.rate();
    if (UIProgressBar* bar = healthBar.get()) bar->setProgress(rate);
    // At alarmRate 0.25 a rate of 0.24 starts the clip, and 0.25 stops it.
    Alarm(lowHealthAnimation.get(), rate < alarmRate);
}

void PlaneInfo::FixedUpdate() {
    const MachineGun* gun = machineGun.get();
    // Exact comparison is enough here, since overheat is a plain copy of the gun's value.
    if (!gun || gun->overheat == overheat) return;
    overheat = gun->overheat;
    if (UIProgressBar* bar = overheatBar.get()) bar->setProgress(overheat);
    Alarm(overheatAnimation.get(), overheat > 1 - alarmRate);
}

void PlaneInfo::OnAmmoCountUpdated(BombLauncher&, int count) {
    if (UICountIndicator* i = bombsIndicator.get()) i->SetCount(count);
}

void PlaneInfo::OnPlaneDestroyed(Target&) {
    Leave();
}

void PlaneInfo::Leave() {
    Airplane* plane = plane_.get();
    if (!plane) return;
    plane->armor.onUpdated.Unsubscribe(this, &PlaneInfo::OnArmorUpdated);
    plane->onDestroyed.Unsubscribe(this, &PlaneInfo::OnPlaneDestroyed);
    if (BombLauncher* l = bombLauncher.get())
        l->onAmmoCountUpdated.Unsubscribe(this, &PlaneInfo::OnAmmoCountUpdated);
    // Makes a second Leave return at the top.
    plane_ = nullptr;
}
