// The rate dialog of the main menu: "yes" and "no" answer the caller's handler; the dialog does
// not close itself (the caller closes it). Shown as the state of the scene's states controller
// named like the dialog's object. The back key closes it without an answer.
#pragma once

#include "engine/core/Ref.h"
#include "screens/FullScreenController.h"
#include "ui/UIButton.h"

#include <functional>

class RateGameDialog : public FullScreenController {
    SKY_COMPONENT(RateGameDialog, FullScreenController)

public:
    engine::Ref<UIButton> yesButton;
    engine::Ref<UIButton> noButton;
    std::function<void(bool)> callback;

    // Keeps the handler and shows the dialog's state. Without a states controller nothing is
    // shown and the fault is told on the terminal.
    void Show(std::function<void(bool)> handler);
    // The states controller goes back one state.
    void Close();

    void OnBackKey() override { Close(); }
    void Start() override;
    void OnDestroy() override;

private:
    void OnYes(UIButton*) { Answer(true); }
    void OnNo(UIButton*) { Answer(false); }
    void Answer(bool yes);
};
