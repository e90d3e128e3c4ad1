/*
 * Lets a pad focus one of a list of buttons and press it with synthetic touches. Update first
 * checks that the view is showing, then repairs a focus that no longer takes touches, then handles
 * the d-pad, then the press, and places the ring last so that it lands on this frame's focus.
 * Move, Send and PlaceRing all work on the button that focused points to, and holding_ records
 * that a Began was sent and still needs its Ended or Cancelled.
 */
#include "ui/UIPadCursor.h"

#include "engine/core/FieldCodecs.h"
#include "engine/input/Input.h"
#include "ui/UIInputDevice.h"

#include <cmath>
#include <limits>

using engine::PadButton;
using engine::Vec2;

SKY_REFLECT(UIPadCursor) {
    SKY_FIELD(view).Required("the screen whose showing lets the cursor act");
    SKY_FIELD(buttons).Required("the buttons the cursor goes through");
    SKY_FIELD(ring);
    SKY_FIELD(focused);
}

namespace {
engine::Ray CentreRay(const UIButton& b) {
    return {b.transform().position(), engine::Vec3(0, 0, 1)};
}
} // namespace

bool UIPadCursor::Takes(UIButton& button) {
    return button.Contains(CentreRay(button));
}

UIButton* UIPadCursor::focusedButton() const {
    // The index is a reflected field and the list may be shorter or empty, so it is checked on
    // each use; an empty reference also gives null.
    if (focused < 0 || focused >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<size_t>(focused)].get();
}

bool UIPadCursor::Move(Vec2 direction) {
    UIButton* from = focusedButton();
    if (!from) return false;
    const Vec2 origin(from->position().x, from->position().y);
    int best = -1;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t k = 0; k < buttons.size(); ++k) {
        UIButton* b = buttons[k].get();
        if (!b || b == from || !Takes(*b)) continue;
        const Vec2 delta = Vec2(b->position().x, b->position().y) - origin;
        // With a direction of length 1, ahead is the distance along it and aside the distance off
        // that line.
        const float ahead = delta.x * direction.x + delta.y * direction.y;
        const float aside = std::abs(delta.x * direction.y - delta.y * direction.x);
        // Within 60 degrees of the direction asked.
        if (ahead <= 0 || aside > ahead * 1.8f) continue;
        // Going right, a button 100 across and 50 up costs 100 + 2 * 50 = 200, so one straight
        // ahead at 180 wins. On equal costs the earlier button in the list is kept.
        const float cost = ahead + 2 * aside;
        if (cost < bestCost) {
            bestCost = cost;
            best = static_cast<int>(k);
        }
    }
    if (best < 0) return false;
    focused = best;
    return true;
}

void UIPadCursor::Send(engine::TouchPhase phase) {
    if (UIButton* b = focusedButton()) b->SetEvent(UITouch(PAD_TOUCH_ID, CentreRay(*b), phase));
}

void UIPadCursor::PlaceRing(bool shown) {
    UIElement* r = ring.get();
    if (!r) return;
    UIButton* b = focusedButton();
    if (shown && b) {
        engine::Vec3 p = b->position();
        // The ring keeps its own z, so its depth against the buttons does not change as it moves.
        p.z = r->position().z;
        r->transform().setPosition(p);
    }
    if (r->show() != (shown && b)) r->setShow(shown && b);
}

void UIPadCursor::Update() {
    const UIElement* v = view.get();
    if (!v || !v->show()) {
        if (holding_) OnDisable();
        if (UIElement* r = ring.get(); r && r->show()) r->setShow(false);
        return;
    }
    // A ring left on a button that no longer takes touches goes to the first that does.
    if (UIButton* b = focusedButton(); !b || !Takes(*b))
        for (size_t k = 0; k < buttons.size(); ++k)
            if (UIButton* c = buttons[k].get(); c && Takes(*c)) {
                focused = static_cast<int>(k);
                break;
            }
    const engine::InputState& in = engine::Input::state();
    // The d-pad is ignored during a press, because Send goes to the focused button and a step
    // would redirect the later phases.
    if (!holding_) {
        if (in.GetPadButtonDown(PadButton::DpadRight)) Move(Vec2(1, 0));
        if (in.GetPadButtonDown(PadButton::DpadLeft)) Move(Vec2(-1, 0));
        if (in.GetPadButtonDown(PadButton::DpadUp)) Move(Vec2(0, 1));
        if (in.GetPadButtonDown(PadButton::DpadDown)) Move(Vec2(0, -1));
    }
    if (in.GetPadButtonDown(PadButton::South) && !holding_)
        if (UIButton* b = focusedButton(); b && Takes(*b)) {
            holding_ = true;
            Send(engine::TouchPhase::Began);
        }
    // The frame of the press falls through to here, so Began is followed at once by Stationary, or
    // by Ended if South is already up.
    if (holding_) {
        if (in.GetPadButton(PadButton::South)) {
            Send(engine::TouchPhase::Stationary);
        } else {
            // Cleared before the send, so a click handler that disables this cursor does not make
            // OnDisable send Cancelled as well.
            holding_ = false;
            Send(engine::TouchPhase::Ended);
        }
    }
    PlaceRing(UIInputDevice::Last() == UIInputDevice::Device::Pad);
}

void UIPadCursor::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    Send(engine::TouchPhase::Cancelled);
}
