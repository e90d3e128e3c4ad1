// A row of toggles showing a level: the first `value` toggles are lit (a plane's speed or
// armor out of five segments). Values beyond the row light it all; zero or less, none.
#pragma once

#include "ui/UIContainer.h"
#include "ui/UIToggle.h"

#include <vector>

class UIParamBar : public UIContainer {
    SKY_COMPONENT(UIParamBar, UIContainer)

    std::vector<engine::Ref<UIToggle>> elements;
    int value = 0;

    void SetValue(int v);
    void setShow(bool show) override;
};
