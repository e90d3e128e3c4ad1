// A medal total ("7/24"): the format's "{0}" becomes the count and "{1}" the maximum.
#pragma once

#include "text/UIText.h"
#include "ui/UIContainer.h"

#include <string>

class MedalsInfo : public UIContainer {
    SKY_COMPONENT(MedalsInfo, UIContainer)

    engine::Ref<UIText> label;
    engine::Ref<UIElement> icon;
    std::string format = "{0}/{1}";

    void SetCount(int value, int maxValue);
    static std::string Format(const std::string& format, int value, int maxValue);
};
