// The HUD's four flight buttons as the control schemes see them: climb, dive and fire report a
// press on every frame they are held and a release; bomb reports a click. A disabled button
// reports nothing. The HUD forwards its buttons' events here; the first of these in the scene
// is the one the schemes use.
#pragma once

#include "core/AObject.h"
#include "engine/core/Event.h"

class ControlButtons : public AObject {
    SKY_COMPONENT(ControlButtons, AObject)

public:
    class Button {
    public:
        engine::Event<> onPressed;
        engine::Event<> onReleased;
        engine::Event<> onClicked;

        bool disable() const { return disabled_; }
        void setDisable(bool value) { disabled_ = value; }

        void Press() {
            if (!disabled_) onPressed.Raise();
        }
        void Release() {
            if (!disabled_) onReleased.Raise();
        }
        void Click() {
            if (!disabled_) onClicked.Raise();
        }

    private:
        bool disabled_ = true; // nothing steers until a scheme is given a plane
    };

    Button upButton;
    Button downButton;
    Button fireButton;
    Button bombButton;

    static ControlButtons* Find();
};
