// A screen of the game (menu, HUD, pause menu, dialog): a behaviour that owns one view element
// and is told around its view appearing and disappearing. Screens are switched by a states
// controller or a navigation controller, which show and hide them in these four steps:
//
//   show   rootControler = the manager; ViewWillAppear; view shown; ViewDidAppear
//   hide   ViewWillDisappear; view hidden; ViewDidDisappear
#pragma once

#include "engine/core/Runtime.h"
#include "ui/UIElement.h"

class UIController : public engine::Behaviour {
    SKY_COMPONENT(UIController, engine::Behaviour)

    engine::Ref<UIElement> view;
    // The controller that last showed it.
    engine::Ref<UIController> rootControler;

    virtual void ViewWillAppear() {}
    virtual void ViewDidAppear() {}
    virtual void ViewWillDisappear() {}
    virtual void ViewDidDisappear() {}

    // The view's show; false (read) and nothing (write) without a view.
    bool show() const;
    void setShow(bool value);

    // The show and hide steps above, as a managing controller runs them.
    void Appear(UIController* root);
    void Disappear();

    // A dialog shown over whatever screen is up rather than as one of the states: while one is
    // shown, the screen under it leaves the back key to it (one press closes the dialog only).
    virtual bool IsModal() const { return false; }
    // Whether a modal controller of the scene is shown now.
    static bool ModalShown();

    // The scene's first controller of type T, or none.
    template <class T>
    static T* Find() {
        engine::Runtime* rt = engine::Runtime::CurrentOrNull();
        return rt ? rt->FindObjectOfType<T>() : nullptr;
    }
};
