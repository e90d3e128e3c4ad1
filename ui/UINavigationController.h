// A stack navigator: the visible controller on top. Push hides the top and shows the new one;
// Pop hides the top and shows the one below.
#pragma once

#include "ui/UIController.h"

#include <vector>

class UINavigationController : public UIController {
    SKY_COMPONENT(UINavigationController, UIController)

    std::vector<engine::Ref<UIController>> stack;

    // The top of the stack; none when it is empty.
    UIController* activeController() const;
    void Push(UIController* controller);
    void Pop();

private:
    void HideTop();
};
