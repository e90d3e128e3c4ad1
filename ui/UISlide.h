// A layer that shows one of several slides (the tutorial's and loading screen's pages) and
// routes touches to the controls under it like any layer.
#pragma once

#include "ui/UILayer.h"

#include <vector>

class UISlide : public UILayer {
    SKY_COMPONENT(UISlide, UILayer)

    std::vector<engine::Ref<UIElement>> slides;
    int slideIndex = 0;

    // Shows the slide at index (only while shown) and hides the others.
    void SetSlide(int index);
    void SetVisible(bool value);
    void Hide();
    void setShow(bool value) override;
};
