// A count label ("x 3"): the format's "{0}" becomes the count in decimal digits.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "text/UIText.h"

#include <string>

class UICountIndicator : public engine::Behaviour {
    SKY_COMPONENT(UICountIndicator, engine::Behaviour)

    engine::Ref<UIText> label;
    std::string param = "x {0}";

    void SetCount(int n);
    // The format with every "{0}" replaced by the count.
    static std::string Format(const std::string& format, int n);
};
