/*
 * Computes a glyph's quad and the matching slice of its texture cell once, at construction;
 * afterwards only the position moves.
 */
#include "text/MeshChar.h"

MeshChar::MeshChar(float size, float kerning, float x, float y, float w, float h)
    : width(size * kerning), height(size) {
    const float a = size * kerning / 2.0f;
    const float b = size / 2.0f;
    vertices = {engine::Vec3(-a, -b, 0), engine::Vec3(-a, b, 0), engine::Vec3(a, b, 0),
                engine::Vec3(a, -b, 0)};
    // With x 0.5, w 0.1 and kerning 0.6 the slice runs from 0.52 to 0.58.
    const float left = x + (w - w * kerning) / 2.0f;
    const float right = left + w * kerning;
    uv = {engine::Vec2(left, y - h), engine::Vec2(left, y), engine::Vec2(right, y),
          engine::Vec2(right, y - h)};
}

void MeshChar::offset(const engine::Vec3& by) {
    for (engine::Vec3& v : vertices)
        v += by;
}
