// An element whose showing and hiding reach its child elements: each direct child object
// carrying a UIElement gets the same value through its own override, so nested containers pass
// it further down (a plain element does not reach its own children).
#pragma once

#include "ui/UIElement.h"

class UIContainer : public UIElement {
    SKY_COMPONENT(UIContainer, UIElement)

    void setShow(bool value) override;
};
