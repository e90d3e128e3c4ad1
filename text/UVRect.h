// A texture window: a rectangle in fractions of the texture, measured from its top-left corner
// with y growing downwards (as the art is laid out). A vertex on the window's left edge gets
// u = x, on its right edge u = x + width; on its top edge v = 1 - y, on its bottom edge
// v = 1 - (y + height). Data form: {"x": 0, "y": 0, "width": 1, "height": 1}.
#pragma once

#include "engine/core/Reflection.h"

struct UVRect {
    float x = 0, y = 0, width = 1, height = 1;

    float left() const { return x; }
    float right() const { return x + width; }
    float top() const { return 1.0f - y; }
    float bottom() const { return 1.0f - (y + height); }

    bool operator==(const UVRect&) const = default;

    static void Reflect(engine::StructReflector<UVRect>& r) {
        SKY_FIELD(x);
        SKY_FIELD(y);
        SKY_FIELD(width);
        SKY_FIELD(height);
    }
};
