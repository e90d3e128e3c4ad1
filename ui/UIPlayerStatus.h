// One row of a player list: an icon toggle (lit for the highlighted player), a name, a score
// and a place number.
#pragma once

#include "text/UIText.h"
#include "ui/UIContainer.h"
#include "ui/UIToggle.h"

#include <string>

class UIPlayerStatus : public UIContainer {
    SKY_COMPONENT(UIPlayerStatus, UIContainer)

    engine::Ref<UIToggle> icon;
    engine::Ref<UIText> nameLabel;
    engine::Ref<UIText> scoreLabel;
    engine::Ref<UIText> numberLabel;

    // Turns the three labels' renderers off (true) or on; disabling also drops the highlight.
    void setDisable(bool value);
    void setHiglight(bool value);
    void setNickname(const std::string& text);
    void setScore(int value);
};
