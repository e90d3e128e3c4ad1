/*
 * Reports a back-key press followed by its release. The press is tested first, so a tap within one
 * frame still counts.
 */
#include "ui/UIBackKey.h"

#include "engine/input/Input.h"

bool UIBackKey::Released() {
    using engine::Input;
    if (Input::GetKeyDown(engine::KeyCode::Escape) ||
        Input::GetPadButtonDown(engine::PadButton::Back))
        armed_ = true;
    if (!armed_) return false;
    if (Input::GetKeyUp(engine::KeyCode::Escape) ||
        Input::GetPadButtonUp(engine::PadButton::Back)) {
        armed_ = false;
        return true;
    }
    return false;
}
