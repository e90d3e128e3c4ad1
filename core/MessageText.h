// Interim text element of a floating message: holds what the UI text will draw (its string and
// its fade). To be replaced by the UI toolkit's text element.
#pragma once

#include "engine/core/Component.h"

#include <string>

class MessageText : public engine::Behaviour {
    SKY_COMPONENT(MessageText, engine::Behaviour)

public:
    std::string text;
    float alpha = 1;
};
