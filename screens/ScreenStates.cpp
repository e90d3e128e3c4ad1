#include "screens/ScreenStates.h"

UIStatesController* ScreenStates::For(const UIController& screen) {
    // Before a screen has been shown once it has no root yet: the scene's states controller then.
    if (auto* states = dynamic_cast<UIStatesController*>(screen.rootControler.get())) return states;
    return UIStatesController::Find();
}

bool ScreenStates::Show(const UIController& screen, const std::string& state) {
    UIStatesController* states = For(screen);
    if (!states) return false;
    states->Show(state);
    return true;
}

void ScreenStates::Back(const UIController& screen) {
    if (UIStatesController* states = For(screen)) states->Back();
}
