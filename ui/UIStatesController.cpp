/*
 * Applies a state to the controllers and records it in a history. The index and name overloads of
 * Show end in the one taking a State, which does all the switching and pushing. ShowDefault and
 * Back rely on that push, so they only trim the history before calling it.
 */
#include "ui/UIStatesController.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>

SKY_REFLECT(UIStatesController) {
    SKY_FIELD(controllers);
    SKY_FIELD(states);
    SKY_FIELD(defaultStateIndex);
    r.Validator([](const UIStatesController& c, std::vector<std::string>& problems) {
        if (c.defaultStateIndex < 0 || c.defaultStateIndex >= static_cast<int>(c.states.size()))
            problems.push_back("defaultStateIndex: " + std::to_string(c.defaultStateIndex) +
                               " names no state (there are " + std::to_string(c.states.size()) +
                               ")");
    });
}

void UIStatesController::ShowDefault() {
    // Cleared before Show, which pushes the default as the sole entry.
    stackStates.clear();
    Show(defaultStateIndex);
}

void UIStatesController::Show(int stateIndex) {
    if (stateIndex < 0 || stateIndex >= static_cast<int>(states.size())) return;
    // A copy: showing a controller may edit the list of states.
    State state = states[static_cast<size_t>(stateIndex)];
    Show(state);
}

void UIStatesController::Show(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return Show(static_cast<int>(i));
}

void UIStatesController::Show(const State& state) {
    const State wanted = state; // may alias an entry of the history
    for (size_t i = 0; i < controllers.size(); ++i) {
        UIController* c = controllers[i].get();
        // An empty slot still takes up its position, so the indexes after it keep their meaning.
        if (!c) continue;
        bool in = std::find(wanted.indexes.begin(), wanted.indexes.end(), static_cast<int>(i)) !=
                  wanted.indexes.end();
        if (in && !c->show())
            c->Appear(this);
        else if (!in && c->show())
            c->Disappear();
    }
    // Pushed even if it equals the top: showing A twice takes one more Back to leave it.
    stackStates.push_back(wanted);
}

void UIStatesController::Back() {
    if (!stackStates.empty()) stackStates.pop_back();
    if (stackStates.empty()) {
        Show(defaultStateIndex);
        return;
    }
    State previous = stackStates.back();
    // Removed because Show pushes it again: [D, A, B] becomes [D, A], then [D], then [D, A].
    stackStates.pop_back();
    Show(previous);
}
