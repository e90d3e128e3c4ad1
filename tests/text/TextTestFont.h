// A 16 × 16 cell font whose cell 0 is the space, as the baked fonts are.
#pragma once

#include "text/UIFont.h"

inline UIFont MakeTestFont(float kerning = 1,
                           std::vector<UIFont::CharacterKerning> exceptions = {}) {
    UIFont font;
    font.offset = 32;
    font.kerning = kerning;
    font.perCharacterKerning = std::move(exceptions);
    return font;
}
