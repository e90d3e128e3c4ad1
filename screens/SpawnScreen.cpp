/*
 * Joins the screen and the scene's spawn controllers by events in both directions. A controller's
 * onShowSpawnScreen brings up the spawn state; the button raises onSpawnClicked, which the screen
 * itself hears and answers by calling Respawn on the controllers.
 */
#include "screens/SpawnScreen.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "missions/ScenarioPauseMenu.h"
#include "screens/ScreenStates.h"
#include "spawning/PlayerSpawnWithDelay.h"

SKY_REFLECT(SpawnScreen) {
    SKY_FIELD(spawnButton).Required("the player takes off from it");
}

SpawnScreen* SpawnScreen::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<SpawnScreen>() : nullptr;
}

void SpawnScreen::Show() {
    ScreenStates::Show(*this, STATE);
}

void SpawnScreen::Start() {
    if (UIButton* b = spawnButton.get()) b->onClicked.Subscribe(this, &SpawnScreen::OnSpawnClicked);
    // The spawn controllers live in the spawning layer, below the screens: they ask through
    // their event, and the screen's own event brings their plane in.
    for (PlayerSpawnWithDelay* s :
         engine::Runtime::Current().FindObjectsOfType<PlayerSpawnWithDelay>())
        s->onShowSpawnScreen.Subscribe(this, &SpawnScreen::Show);
    // The screen listens to its own event, so raising onSpawnClicked from elsewhere brings the
    // plane in just as the button does.
    onSpawnClicked.Subscribe(this, &SpawnScreen::Respawn);
}

void SpawnScreen::OnSpawnClicked(UIButton*) {
    onSpawnClicked.Raise();
}

void SpawnScreen::Respawn() {
    // The controllers are looked up afresh at each press, not kept from Start, so no pointer to
    // one is held between presses.
    for (PlayerSpawnWithDelay* s :
         engine::Runtime::Current().FindObjectsOfType<PlayerSpawnWithDelay>())
        s->Respawn();
}

void SpawnScreen::OnBackKey() {
    // In a scene without a pause menu the key does nothing.
    if (ScenarioPauseMenu* menu = ScenarioPauseMenu::Find()) menu->Show();
}
