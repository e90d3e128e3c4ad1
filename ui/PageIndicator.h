// One toggle per page; the current page's toggle is selected.
#pragma once

#include "ui/UIContainer.h"
#include "ui/UIToggle.h"

#include <vector>

class PageIndicator : public UIContainer {
    SKY_COMPONENT(PageIndicator, UIContainer)

    std::vector<engine::Ref<UIToggle>> indicators;
    int pageIndex = 0;

    void SetPage(int page);
};
