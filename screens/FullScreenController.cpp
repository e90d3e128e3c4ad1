/*
 * Polls the back key while the screen is shown, skipping the frame it appeared in.
 */
#include "screens/FullScreenController.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(FullScreenController) {}

void FullScreenController::ViewDidAppear() {
    appearedFrame_ = engine::Time::frameCount();
    backKey_.Reset();
    isFocused = false;
}

void FullScreenController::Update() {
    if (!show() || engine::Time::frameCount() == appearedFrame_) return;
    const bool released = backKey_.Released();
    // Stored before the call, so OnBackKey sees this frame's value.
    isFocused = backKey_.armed();
    if (released) OnBackKey();
}
