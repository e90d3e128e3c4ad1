// A bonus mark whose arrow (a TitleArrow) carries a caption: visibleText while the bonus is on
// screen, invisibleText while it is off screen. The caption is written on a change only; the last
// value stays while the mark is disabled and enabled again.
#pragma once

#include "screens/BonusMark.h"
#include "screens/TitleArrow.h"

#include <string>

class TitleBonusMark : public BonusMark {
    SKY_COMPONENT(TitleBonusMark, BonusMark)

public:
    std::string visibleText;
    std::string invisibleText;
    bool visibility = false; // the last value given to SetVisibility

    void SetVisibility(bool visible) override {
        BonusMark::SetVisibility(visible);
        TitleArrow::Caption(arrow.get(), visible, visibility, visibleText, invisibleText);
    }
};
