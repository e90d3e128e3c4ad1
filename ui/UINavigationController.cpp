/*
 * Keeps a stack of controllers and shows the last one, hiding it before another takes its place.
 */
#include "ui/UINavigationController.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UINavigationController) {}

UIController* UINavigationController::activeController() const {
    return stack.empty() ? nullptr : stack.back().get();
}

void UINavigationController::HideTop() {
    if (UIController* top = activeController()) {
        top->rootControler = nullptr;
        top->Disappear();
    }
}

void UINavigationController::Push(UIController* controller) {
    if (!controller) return;
    // HideTop acts on whatever is at the back of the stack, so it has to run before the new
    // controller is stored.
    HideTop();
    controller->Appear(this);
    stack.push_back(controller);
}

void UINavigationController::Pop() {
    if (stack.empty()) return;
    HideTop();
    stack.pop_back();
    if (UIController* top = activeController()) top->Appear(this);
}
