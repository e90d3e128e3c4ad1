// The credits of the final mission: the names on a parchment card and the exit button, which the
// final scenario leads back to the campaign screen (with the back key as well).
#pragma once

#include "engine/core/Ref.h"
#include "missions/ScenarioCredits.h"
#include "ui/UIButton.h"
#include "ui/UIController.h"

class Credits : public UIController, public ScenarioCredits {
    SKY_COMPONENT(Credits, UIController)

public:
    static constexpr const char* STATE = "Credits";

    engine::Ref<UIButton> exitButton;

    static Credits* Find() { return UIController::Find<Credits>(); }

    void Show() override;
    UIButton* GetExitButton() const override { return exitButton.get(); }
};
