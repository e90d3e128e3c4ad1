#include "screens/LoadingScreen.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

SKY_REFLECT(LoadingScreen) {}

LoadingScreen* LoadingScreen::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<LoadingScreen>() : nullptr;
}

void LoadingScreen::Show() {
    animate = true;
}

void LoadingScreen::OnEnable() {
    Game::onShowLoadingScreen.Subscribe(this, &LoadingScreen::Show);
}

void LoadingScreen::OnDisable() {
    Game::onShowLoadingScreen.Unsubscribe(this, &LoadingScreen::Show);
}
