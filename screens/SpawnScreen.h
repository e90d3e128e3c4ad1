// The screen that waits for the player to take off again after a lost plane, in missions that
// give another (a PlayerSpawnWithDelay): it comes up when that spawn controller asks, and its
// button (Return, a controller's A) raises onSpawnClicked and brings the plane in. The back key
// opens the pause menu, as on the HUD.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/FullScreenController.h"
#include "ui/UIButton.h"

class SpawnScreen : public FullScreenController {
    SKY_COMPONENT(SpawnScreen, FullScreenController)

public:
    static constexpr const char* TAG = "SpawnScreen";
    static constexpr const char* STATE = "Spawn";

    engine::Event<> onSpawnClicked;
    engine::Ref<UIButton> spawnButton;

    static SpawnScreen* Find();

    void Show();
    void Hide() { setShow(false); }

    void OnBackKey() override;
    void Start() override;

private:
    void OnSpawnClicked(UIButton* button);
    void Respawn();
};
