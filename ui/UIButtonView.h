// The look of a button, kept apart from its behaviour: the button calls these as its state
// changes, and each kind switches between its state pictures. Every operation does nothing here.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UIButtonView : public engine::Behaviour {
    SKY_COMPONENT(UIButtonView, engine::Behaviour)

    virtual void Press(bool value) { (void)value; }
    virtual void Disable(bool value) { (void)value; }
    virtual void Show(bool value) { (void)value; }
    virtual void Select(bool value) { (void)value; }
    virtual void Blink(bool value) { (void)value; }
};
