// The scene's states controller as the screens reach it: the one that last showed a screen, or
// else the first in the scene. Each screen that "shows the state X" goes through here.
#pragma once

#include "ui/UIStatesController.h"

#include <string>

class ScreenStates {
public:
    ScreenStates() = delete;

    // The states controller for `screen`: its root when that is one, else the scene's first.
    static UIStatesController* For(const UIController& screen);
    // Shows the named state through it; false when there is none.
    static bool Show(const UIController& screen, const std::string& state);
    // Goes back one state through it.
    static void Back(const UIController& screen);
};
