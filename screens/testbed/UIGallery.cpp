/*
 * Connects the gallery's controls to handlers that count what happens and, for most controls,
 * write it to the status line. Start shows the layer, puts the panels in order and subscribes;
 * OnDestroy takes the same subscriptions back. Between them, Update polls the back key and drives
 * the two bars from real time. Each reference is checked before use, so a scene may leave controls
 * out.
 */
#include "screens/testbed/UIGallery.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "ui/UILayer.h"
#include "ui/UITextButtonView.h"

#include <cmath>
#include <cstdio>

SKY_REFLECT(UIGallery) {
    SKY_FIELD(status);
    SKY_FIELD(buttons);
    SKY_FIELD(states);
    SKY_FIELD(switchButton);
    SKY_FIELD(repeatButton);
    SKY_FIELD(repeatCount);
    SKY_FIELD(toggleButton);
    SKY_FIELD(toggle);
    SKY_FIELD(joystick);
    SKY_FIELD(touchPad);
    SKY_FIELD(tapZone);
    SKY_FIELD(pageController);
    SKY_FIELD(linearBar);
    SKY_FIELD(paramBar);
    SKY_FIELD(roundText);
    SKY_FIELD(entryCount);
}

// Index counts from 0 and the label from 1, so index 0 reads "Entry 1", the same text OnEntry
// logs. An element that is null or no UIButton is skipped, and a button with another kind of view
// is shown without a label.
void UIGallery::SetElementWithIndex(UIElement* element, int index) {
    auto* button = dynamic_cast<UIButton*>(element);
    if (!button) return;
    button->setShow(true);
    if (auto* v = dynamic_cast<UITextButtonView*>(button->view.get()))
        v->setText("Entry " + std::to_string(index + 1));
}

void UIGallery::Start() {
    // Nothing else shows the gallery: show the whole layer once so every view takes its resting
    // look. The states controller skips controllers that already look right, so the panels are
    // hidden again first and then shown through it: the current one appears properly (the page
    // controller counts its pages only when it appears).
    if (auto* layer = GetComponent<UILayer>()) layer->setShow(true);
    if (UIStatesController* s = states.get()) {
        // Hiding must come before the Show below: a panel already visible from the layer's setShow
        // would be skipped and never appear properly.
        for (auto& c : s->controllers)
            if (UIController* controller = c.get()) controller->setShow(false);
        s->Show(panel);
    }
    for (auto& b : buttons)
        if (UIButton* button = b.get()) button->onClicked.Subscribe(this, &UIGallery::OnButton);
    if (UIButton* b = switchButton.get()) b->onClicked.Subscribe(this, &UIGallery::OnSwitch);
    if (UIButton* b = toggleButton.get()) b->onClicked.Subscribe(this, &UIGallery::OnToggle);
    if (UIRepeatButton* b = repeatButton.get()) b->onPressed.Subscribe(this, &UIGallery::OnRepeat);
    if (UITapZone* z = tapZone.get()) z->onTap.Subscribe(this, &UIGallery::OnTap);
    if (UIJoystick* j = joystick.get()) {
        j->onTouchMoved.Subscribe(this, &UIGallery::OnStick);
        j->onTouchEnded.Subscribe(this, &UIGallery::OnStickEnd);
    }
    if (PageController* p = pageController.get())
        p->onElementClicked.Subscribe(this, &UIGallery::OnEntry);
    if (UICountIndicator* c = repeatCount.get()) c->SetCount(0);
    if (RoundText* r = roundText.get()) r->Apply();
    Log("Ready: click, hold, drag or tap");
}

// Mirrors the subscriptions of Start. One added there needs its counterpart here, or a control
// that outlives the gallery could call a destroyed object.
void UIGallery::OnDestroy() {
    for (auto& b : buttons)
        if (UIButton* button = b.get()) button->onClicked.UnsubscribeAll(this);
    for (UIButton* b : {switchButton.get(), toggleButton.get()})
        if (b) b->onClicked.UnsubscribeAll(this);
    if (UIRepeatButton* b = repeatButton.get()) b->onPressed.UnsubscribeAll(this);
    if (UITapZone* z = tapZone.get()) z->onTap.UnsubscribeAll(this);
    if (UIJoystick* j = joystick.get()) {
        j->onTouchMoved.UnsubscribeAll(this);
        j->onTouchEnded.UnsubscribeAll(this);
    }
    if (PageController* p = pageController.get()) p->onElementClicked.UnsubscribeAll(this);
}

void UIGallery::Update() {
    if (backKey_.Released()) {
        Game::LoadMainMenu();
        // Leaves the bars alone once the menu has been asked for.
        return;
    }
    // Real time, so the bars keep moving in a paused game too: the linear bar sweeps a little
    // past both ends (it clamps what it draws), the level bar steps once a second.
    const float t = engine::Time::realtimeSinceStartup();
    // PingPong runs from 0 to 1.2 and back, 4.8 seconds each way; less 0.1, that is -0.1 to 1.1.
    // At t = 2 the bar gets 0.5 - 0.1 = 0.4.
    if (UILinearProgressBar* bar = linearBar.get())
        bar->setProgress(engine::math::PingPong(t * 0.25f, 1.2f) - 0.1f);
    if (UIParamBar* bar = paramBar.get()) {
        // Levels go 0 to 6 and start over: at 9.5 seconds, 9 % 7 = 2. The comparison below keeps
        // SetValue to actual changes instead of every frame.
        const int level = static_cast<int>(t) % 7;
        if (level != bar->value) bar->SetValue(level);
    }
}

// lastEvent is set even without a status text, so it can be read either way.
void UIGallery::Log(const std::string& event) {
    lastEvent = event;
    if (UIText* s = status.get()) s->setText(event);
}

void UIGallery::OnButton(UIButton* button) {
    ++clicks;
    Log("Clicked " + button->gameObject().name());
}

void UIGallery::OnSwitch(UIButton*) {
    ++clicks;
    // Flips between 0 and 1, the indices of the two panels.
    panel = 1 - panel;
    if (UIStatesController* s = states.get()) s->Show(panel);
    Log(panel == 0 ? "Panel: pages" : "Panel: bars");
}

void UIGallery::OnToggle(UIButton*) {
    ++clicks;
    if (UIToggle* t = toggle.get()) {
        // Log reads selected after the change, so it names the new state.
        t->SetSelect(!t->selected);
        Log(t->selected ? "Toggle on" : "Toggle off");
    }
}

// Shows its count in its own indicator and leaves the status line and lastEvent untouched.
void UIGallery::OnRepeat(UIRepeatButton*) {
    ++repeats;
    if (UICountIndicator* c = repeatCount.get()) c->SetCount(repeats);
}

void UIGallery::OnTap(UITapZone*) {
    ++taps;
    Log("Tap " + std::to_string(taps));
}

void UIGallery::OnStick(UIJoystick*, engine::Vec2 offset) {
    char buf[64];
    // Rounds to whole numbers: an offset of (12.6, -3.2) reads "Stick 13, -3". The size limit cuts
    // off longer text instead of overrunning buf.
    std::snprintf(buf, sizeof buf, "Stick %.0f, %.0f", offset.x, offset.y);
    Log(buf);
}

void UIGallery::OnStickEnd(UIJoystick*, engine::Vec2) {
    Log("Stick released");
}

// Entry clicks share the clicks counter with the plain, switch and toggle buttons; taps and
// repeats have their own.
void UIGallery::OnEntry(PageController*, int index) {
    ++clicks;
    Log("Entry " + std::to_string(index + 1));
}
