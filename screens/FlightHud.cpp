/*
 * Connects the on-screen flight buttons with ControlButtons in both directions. Presses, releases
 * and clicks go out through the handlers subscribed in Start, while Update brings the schemes'
 * disabled state back. Update also reads the player's current plane each frame for the armor bar
 * and the bomb count, so nothing has to announce a change of plane.
 */
#include "screens/FlightHud.h"

#include "combat/Airplane.h"
#include "combat/BombLauncher.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(FlightHud) {
    SKY_FIELD(controls).Required("the schemes' buttons to forward to");
    SKY_FIELD(upButton).Required("the HUD needs its climb button");
    SKY_FIELD(downButton).Required("the HUD needs its dive button");
    SKY_FIELD(fireButton).Required("the HUD needs its fire button");
    SKY_FIELD(bombButton).Required("the HUD needs its bomb button");
    SKY_FIELD(healthBar);
    SKY_FIELD(bombsIndicator);
}

// The climb, dive and fire buttons need both events because they are held; the bomb button has one
// click event. A button that is not set is skipped.
void FlightHud::Start() {
    if (UIRepeatButton* b = upButton.get()) {
        b->onPressed.Subscribe(this, &FlightHud::OnUpPressed);
        b->onReleased.Subscribe(this, &FlightHud::OnUpReleased);
    }
    if (UIRepeatButton* b = downButton.get()) {
        b->onPressed.Subscribe(this, &FlightHud::OnDownPressed);
        b->onReleased.Subscribe(this, &FlightHud::OnDownReleased);
    }
    if (UIRepeatButton* b = fireButton.get()) {
        b->onPressed.Subscribe(this, &FlightHud::OnFirePressed);
        b->onReleased.Subscribe(this, &FlightHud::OnFireReleased);
    }
    if (UIButton* b = bombButton.get()) b->onClicked.Subscribe(this, &FlightHud::OnBombClicked);
}

// Each handler looks up the controls anew and drops the event if there are none. Press and Release
// must stay paired across the handlers, or a held control would not be let go.
void FlightHud::OnUpPressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->upButton.Press();
}
void FlightHud::OnUpReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->upButton.Release();
}
void FlightHud::OnDownPressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->downButton.Press();
}
void FlightHud::OnDownReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->downButton.Release();
}
void FlightHud::OnFirePressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->fireButton.Press();
}
void FlightHud::OnFireReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->fireButton.Release();
}
void FlightHud::OnBombClicked(UIButton*) {
    if (ControlButtons* c = controls.get()) c->bombButton.Click();
}

void FlightHud::Show() {
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it from different button and bar types. An unset reference becomes a null entry, skipped
    // below.
    for (UIElement* e :
         {static_cast<UIElement*>(upButton.get()), static_cast<UIElement*>(downButton.get()),
          static_cast<UIElement*>(fireButton.get()), static_cast<UIElement*>(bombButton.get()),
          static_cast<UIElement*>(healthBar.get())})
        if (e) e->setShow(true);
}

void FlightHud::Hide() {
    // The same elements as in Show, so that each one hidden here comes back there.
    for (UIElement* e :
         {static_cast<UIElement*>(upButton.get()), static_cast<UIElement*>(downButton.get()),
          static_cast<UIElement*>(fireButton.get()), static_cast<UIElement*>(bombButton.get()),
          static_cast<UIElement*>(healthBar.get())})
        if (e) e->setShow(false);
}

void FlightHud::Update() {
    if (const ControlButtons* c = controls.get()) {
        // Only a change is passed on: writing `disable` sets the view's picture, and rewriting it
        // every frame would put a held button back to its normal picture whenever the touch
        // routing ran before this (the mouse and fingers; key bindings run after).
        auto mirror = [](UIPressable* b, const ControlButtons::Button& scheme) {
            // A button whose state already matches is left alone, so its pressed picture survives.
            if (b && b->disable() != scheme.disable()) b->setDisable(scheme.disable());
        };
        mirror(upButton.get(), c->upButton);
        mirror(downButton.get(), c->downButton);
        mirror(fireButton.get(), c->fireButton);
        mirror(bombButton.get(), c->bombButton);
    }
    const Player* player = Player::Find();
    // No player, no plane, or a plane that is not an Airplane all give null here; the bar then
    // shows 0 and the bomb count is 0.
    const auto* plane = player ? dynamic_cast<const Airplane*>(player->plane.get()) : nullptr;
    if (UIProgressBar* bar = healthBar.get()) bar->setProgress(plane ? plane->armorRate() : 0);
    int bombs = 0;
    if (plane)
        if (const BombLauncher* l = plane->bombLauncher.get()) bombs = l->bombCount();
    // The indicator is written only on a change: counts of 3, 3, 2 cause two writes. The start
    // value of -1 makes a first count of 0 differ as well, so an empty launcher is also shown.
    if (bombs != shownBombs_) {
        shownBombs_ = bombs;
        if (UICountIndicator* count = bombsIndicator.get()) count->SetCount(bombs);
    }
}
