// The screen that animates while the next scene loads, found by its tag. Shows itself when the
// game flow asks (Game::onShowLoadingScreen) while it is enabled. Interim: Show only starts the
// animation flag; the UI controller with its indicator and states replaces it.
#pragma once

#include "engine/core/Behaviour.h"

class LoadingScreen : public engine::Behaviour {
    SKY_COMPONENT(LoadingScreen, engine::Behaviour)

public:
    static constexpr const char* TAG = "LoadingScreen";

    bool animate = false;

    static LoadingScreen* Find();
    virtual void Show();

    void OnEnable() override;
    void OnDisable() override;
};
