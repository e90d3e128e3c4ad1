// The mission HUD in its first, minimal form: the climb, dive, fire and bomb buttons, the
// health bar and the bomb count. It forwards its buttons' events to the ControlButtons on its
// object (what the control schemes listen to) and mirrors the schemes' enabling back onto the
// buttons, so a released scheme also greys the buttons out. The bar and the count follow the
// player's current plane every frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "player/ControlButtons.h"
#include "player/PlayerHud.h"
#include "ui/UIButton.h"
#include "ui/UICountIndicator.h"
#include "ui/UIProgressBar.h"
#include "ui/UIRepeatButton.h"

class FlightHud : public engine::Behaviour, public PlayerHud {
    SKY_COMPONENT(FlightHud, engine::Behaviour)

public:
    engine::Ref<ControlButtons> controls;
    engine::Ref<UIRepeatButton> upButton;
    engine::Ref<UIRepeatButton> downButton;
    engine::Ref<UIRepeatButton> fireButton;
    engine::Ref<UIButton> bombButton;
    engine::Ref<UIProgressBar> healthBar;
    engine::Ref<UICountIndicator> bombsIndicator;

    void Show() override;
    void Hide() override;
    void SetScore(int score) override { (void)score; } // no score line yet

    void Start() override;
    void Update() override;

private:
    void OnUpPressed(UIRepeatButton*);
    void OnUpReleased(UIRepeatButton*);
    void OnDownPressed(UIRepeatButton*);
    void OnDownReleased(UIRepeatButton*);
    void OnFirePressed(UIRepeatButton*);
    void OnFireReleased(UIRepeatButton*);
    void OnBombClicked(UIButton*);

    int shownBombs_ = -1;
};
