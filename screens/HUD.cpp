/*
 * Passes the flight buttons' events to ControlButtons and raises the menu event for the mission
 * flow. Start makes the subscriptions; after that the handlers carry input outwards, and Update
 * first copies the schemes' disabled state back, then lets the base class poll the back key.
 * Scores go straight to the info bar.
 */
#include "screens/HUD.h"

#include "engine/core/FieldCodecs.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(HUD) {
    SKY_FIELD(menuButton);
    SKY_FIELD(healthBar);
    SKY_FIELD(overheatBar);
    SKY_FIELD(upButton).Required("the climb button of the button scheme");
    SKY_FIELD(downButton).Required("the dive button of the button scheme");
    SKY_FIELD(fireButton).Required("the fire button of the button scheme");
    SKY_FIELD(bombButton).Required("the bomb button of the button scheme");
    SKY_FIELD(bombsIndicator);
    SKY_FIELD(infoBar);
    SKY_FIELD(lowHealthAnimation);
    SKY_FIELD(overheatAnimation);
    SKY_FIELD(controls);
}

// Gives the object that carries the indicator, or null when none is set, so callers must check the
// result.
engine::GameObject* HUD::GetBombsIndicator() const {
    const UICountIndicator* i = bombsIndicator.get();
    return i ? &i->gameObject() : nullptr;
}

engine::GameObject* HUD::GetInfoBar() const {
    const InfoBar* i = infoBar.get();
    return i ? &i->gameObject() : nullptr;
}

// Showing goes through the scene's states by name, whereas Hide changes this view's own visibility
// directly and names no other state.
void HUD::Show() {
    ScreenStates::Show(*this, STATE);
}

void HUD::Hide() {
    setShow(false);
}

// Without an info bar the score is dropped; it is not kept for later.
void HUD::SetScore(int score) {
    if (InfoBar* bar = infoBar.get()) bar->SetScore(score);
}

void HUD::Start() {
    if (UIButton* b = menuButton.get()) b->onClicked.Subscribe(this, &HUD::OnMenuClicked);
    // The held buttons report press and release separately, so a scheme can tell how long a
    // control is down. The bomb button reports one click.
    if (UIRepeatButton* b = upButton.get()) {
        b->onPressed.Subscribe(this, &HUD::OnUpPressed);
        b->onReleased.Subscribe(this, &HUD::OnUpReleased);
    }
    if (UIRepeatButton* b = downButton.get()) {
        b->onPressed.Subscribe(this, &HUD::OnDownPressed);
        b->onReleased.Subscribe(this, &HUD::OnDownReleased);
    }
    if (UIRepeatButton* b = fireButton.get()) {
        b->onPressed.Subscribe(this, &HUD::OnFirePressed);
        b->onReleased.Subscribe(this, &HUD::OnFireReleased);
    }
    if (UIButton* b = bombButton.get()) b->onClicked.Subscribe(this, &HUD::OnBombClicked);
}

// Raises the same event as OnBackKey, so a listener handles both ways into the menu with one
// subscription.
void HUD::OnMenuClicked(UIButton*) {
    onMenuButtonClicked.Raise(*this);
}

// Like the handlers below, it does nothing without controls.
void HUD::OnUpPressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->upButton.Press();
}
void HUD::OnUpReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->upButton.Release();
}
void HUD::OnDownPressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->downButton.Press();
}
void HUD::OnDownReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->downButton.Release();
}
void HUD::OnFirePressed(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->fireButton.Press();
}
void HUD::OnFireReleased(UIRepeatButton*) {
    if (ControlButtons* c = controls.get()) c->fireButton.Release();
}
void HUD::OnBombClicked(UIButton*) {
    if (ControlButtons* c = controls.get()) c->bombButton.Click();
}

void HUD::MirrorSchemes() {
    const ControlButtons* c = controls.get();
    if (!c) return;
    // Only a change is passed on: writing `disable` sets the view's picture, and rewriting it
    // every frame would put a held button back to its normal picture whenever the touch routing
    // ran before this (the mouse and fingers; key bindings run after).
    auto mirror = [](UIPressable* b, const ControlButtons::Button& scheme) {
        // The null check lets a layout leave out a button; the comparison keeps unchanged buttons
        // untouched.
        if (b && b->disable() != scheme.disable()) b->setDisable(scheme.disable());
    };
    mirror(upButton.get(), c->upButton);
    mirror(downButton.get(), c->downButton);
    mirror(fireButton.get(), c->fireButton);
    mirror(bombButton.get(), c->bombButton);
}

// The base call must stay, because it polls the back key; without it OnBackKey would not be called
// from here. The mirroring comes first and runs even while the HUD is hidden, since only the base
// step checks visibility.
void HUD::Update() {
    MirrorSchemes();
    FullScreenController::Update();
}
