// One glyph quad of laid-out text, in the quad layout of the mesh builder: corners bottom-left,
// top-left, top-right, bottom-right; triangles (0, 1, 2), (2, 3, 0).
#pragma once

#include "engine/core/Math.h"

#include <array>

class MeshChar {
public:
    std::array<engine::Vec3, 4> vertices{};
    std::array<engine::Vec2, 4> uv{};
    std::array<int, 6> triangles{0, 1, 2, 2, 3, 0};
    float width = 0;  // advance: size × kerning
    float height = 0; // the font size

    // A glyph of height `size` centred on the origin. (x, y, w, h) is its cell's texture window
    // with y the window's top v (v grows upwards); only the middle `kerning` of the window's
    // width is shown, the part that holds the glyph's advance.
    MeshChar(float size, float kerning, float x, float y, float w, float h);

    // Moves the glyph by `by` (a translation, not a position).
    void offset(const engine::Vec3& by);
};
