// Switches the game's screens by named states, each a set of controllers shown together, and
// keeps a history for going back. Controllers already in the wanted condition are not touched,
// so they get no appear or disappear calls: from A (0, 1) to B (1, 2) hides 0, shows 2 and
// leaves 1 alone.
//
// History, default D:  Show A, Show B -> [D, A, B]; Back -> [D, A]; Back -> [D]; Back -> [D].
#pragma once

#include "ui/UIController.h"

#include <string>
#include <vector>

class UIStatesController : public UIController {
    SKY_COMPONENT(UIStatesController, UIController)

    struct State {
        std::string name = "Main";
        // Positions in `controllers` of the controllers shown in this state.
        std::vector<int> indexes;
        static void Reflect(engine::StructReflector<State>& r) {
            SKY_FIELD(name);
            SKY_FIELD(indexes);
        }
    };

    std::vector<engine::Ref<UIController>> controllers;
    std::vector<State> states;
    // Shown at creation and when the history runs out; must name a state.
    int defaultStateIndex = 0;
    // History, the current state on top (the back).
    std::vector<State> stackStates;

    static UIStatesController* Find() { return UIController::Find<UIStatesController>(); }

    // Empties the history and shows the default state.
    void ShowDefault();
    // Indexes at or beyond the number of states (or negative) are ignored.
    void Show(int stateIndex);
    // The first state of that name; an unknown name is ignored.
    void Show(const std::string& name);
    void Show(const State& state);
    // Drops the current state and shows the previous one; with no previous one, the default.
    void Back();

    void Awake() override { ShowDefault(); }
};
