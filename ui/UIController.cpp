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

void UIController::Appear(UIController* root) {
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
