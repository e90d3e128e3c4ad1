// A target mark whose arrow (a TitleArrow) carries a caption: visibleText while the target is on
// screen, invisibleText while it is off screen. The caption is written on a change only; the last
// value stays while the mark is disabled and enabled again.
#pragma once

#include "screens/TargetMark.h"
#include "screens/TitleArrow.h"

#include <string>

class TitleTargetMark : public TargetMark {
    SKY_COMPONENT(TitleTargetMark, TargetMark)

public:
    std::string visibleText;
    std::string invisibleText;
    bool visibility = false; // the last value given to SetVisibility

    void SetVisibility(bool visible) override {
        TargetMark::SetVisibility(visible);
        TitleArrow::Caption(arrow.get(), visible, visibility, visibleText, invisibleText);
    }
};
