/*
 * Repairs and rearms the plane that collects the kit, then deactivates the object instead of
 * destroying it, so that Init can bring it back.
 */
#include "player/RestoreKit.h"

#include "engine/core/FieldCodecs.h"
#include "sound/SoundManager.h"
#include "text/GameMessenger.h"

SKY_REFLECT(RestoreKit) {}

void RestoreKit::Init(engine::Vec3 position, engine::Quat rotation) {
    (void)position;
    (void)rotation;
    gameObject().SetActive(true);
}

void RestoreKit::PickUp(Airplane& plane) {
    plane.armor.ResetInjury();
    // A plane without a launcher still gets its repair, the message and the sound.
    if (BombLauncher* launcher = plane.bombLauncher.get()) launcher->ReloadAmmo();
    GameMessenger::Message(MESSAGE, position());
    SoundManager::PlayReloadSound(true);
    Remove();
}

void RestoreKit::Remove() {
    if (!gameObject().activeSelf()) return; // already given back: it would be queued twice
    Bonus::Remove();
    gameObject().SetActive(false);
}
