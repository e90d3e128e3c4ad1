// Screens built in code on the UI toolkit's headless scene: labels, buttons, a states controller
// over screens, and the keys and pad buttons a player presses.
#pragma once

#include "../ui/UITestScene.h"
#include "text/UIText.h"
#include "text/UITextRenderer.h"
#include "ui/UIButton.h"
#include "ui/UIContainer.h"
#include "ui/UIRepeatButton.h"
#include "ui/UIStatesController.h"

#include <string>
#include <vector>

class ScreensFixture : public uitest::UITestScene {
protected:
    // A label (its renderer has no font: the text is kept, nothing is drawn).
    UIText* Label(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Make(name, parent);
        o->AddComponent<UITextRenderer>();
        return o->AddComponent<UIText>();
    }
    template <class B = UIButton>
    B* Button(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<B>();
    }
    // A screen's view: a container, hidden until a states controller shows it.
    UIContainer* View(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* v = Make(name, parent)->AddComponent<UIContainer>();
        v->setShow(false);
        return v;
    }
    // A states controller over `screens`: state 0 "Empty" shows none, then one state per screen,
    // named as given.
    UIStatesController* States(const std::vector<std::pair<std::string, UIController*>>& screens) {
        return Add<UIStatesController>(Make("States"), [&](UIStatesController& s) {
            s.states.push_back({"Empty", {}});
            for (size_t i = 0; i < screens.size(); ++i) {
                s.controllers.emplace_back(screens[i].second);
                s.states.push_back({screens[i].first, {static_cast<int>(i)}});
            }
        });
    }
    // A press and a release of Escape in frames of their own, as a player gives them.
    void BackKey() {
        Key(engine::KeyCode::Escape, true);
        Frame();
        Key(engine::KeyCode::Escape, false);
        Frame();
    }
    std::vector<std::string> Names(const UIStatesController& s) const {
        std::vector<std::string> out;
        for (const auto& state : s.stackStates)
            out.push_back(state.name);
        return out;
    }
};
