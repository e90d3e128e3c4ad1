/*
 * Passes showing and hiding on to the view, with the hooks run around each change, and looks
 * through the scene for a shown modal controller.
 */
#include "ui/UIController.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIController) {
    SKY_FIELD(view);
}

bool UIController::show() const {
    UIElement* v = view.get();
    return v && v->show();
}

void UIController::setShow(bool value) {
    if (UIElement* v = view.get()) v->setShow(value);
}

bool UIController::ModalShown() {
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return false;
    for (const UIController* c : rt->FindObjectsOfType<UIController>())
        if (c->IsModal() && c->show()) return true;
    return false;
}

void UIController::Appear(UIController* root) {
    // Set before the hooks run, so ViewWillAppear can already reach the controller showing it.
    rootControler = root;
    ViewWillAppear();
    setShow(true);
    ViewDidAppear();
}

void UIController::Disappear() {
    ViewWillDisappear();
    setShow(false);
    ViewDidDisappear();
}
