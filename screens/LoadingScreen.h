// The screen that animates while the next scene loads: the game flow asks for it before every
// scene change (Game::onShowLoadingScreen, followed while the screen is enabled). Show starts the
// reel on the frame it stood at and names the state "LoadingScreen"; then, every frame, once
// more than animationDelay seconds have gathered the indicator shows the next of stateCount
// frames. Counted in real time: a load started from the frozen pause menu still spins.
//
//   Show            frame `state` shown
//   > delay later   frame `state` again (the value before the step), state + 1
//   > delay later   the next frame ... cycling 0, 1, 2, 3
#pragma once

#include "engine/core/Ref.h"
#include "ui/UIController.h"
#include "ui/UIIndicator.h"

class LoadingScreen : public UIController {
    SKY_COMPONENT(LoadingScreen, UIController)

public:
    static constexpr const char* TAG = "LoadingScreen";
    static constexpr const char* STATE = "LoadingScreen";

    engine::Ref<UIIndicator> indicator;
    float animationDelay = 0.25f; // seconds a frame stays
    int stateCount = 4;
    float timer = 0;
    int state = 0;
    bool animate = false;

    static LoadingScreen* Find();
    virtual void Show();
    // One frame's step of the reel after `dt` seconds.
    void Step(float dt);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};
