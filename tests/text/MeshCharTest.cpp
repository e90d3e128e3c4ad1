/*
 * Checks the quad that MeshChar builds from a size, a width factor and a texture window. The
 * window is given by its left edge, top edge, width and height, with v growing upwards. Vertices
 * and uvs share one corner order, clockwise from the bottom-left, which the triangle indices rely
 * on.
 */
#include "text/MeshChar.h"

#include "support/Matchers.h"

#include <gtest/gtest.h>

using skyreel_test::VecNear;

TEST(MeshCharBuild, FullWidthGlyphIsCentredAndShowsTheWholeWindow) {
    const MeshChar glyph(10, 1, 0.0625f, 0.875f, 0.0625f, 0.0625f);
    EXPECT_THAT(glyph.vertices[0], VecNear(engine::Vec3(-5, -5, 0), 1e-5f)) << "bottom-left";
    EXPECT_THAT(glyph.vertices[1], VecNear(engine::Vec3(-5, 5, 0), 1e-5f)) << "top-left";
    EXPECT_THAT(glyph.vertices[2], VecNear(engine::Vec3(5, 5, 0), 1e-5f)) << "top-right";
    EXPECT_THAT(glyph.vertices[3], VecNear(engine::Vec3(5, -5, 0), 1e-5f)) << "bottom-right";
    // The window hangs down from its top edge: 0.875 - 0.0625 = 0.8125. Its right edge is 0.0625 +
    // 0.0625 = 0.125.
    EXPECT_THAT(glyph.uv[0], VecNear(engine::Vec2(0.0625f, 0.8125f), 1e-6f)) << "bottom-left";
    EXPECT_THAT(glyph.uv[1], VecNear(engine::Vec2(0.0625f, 0.875f), 1e-6f)) << "top-left";
    EXPECT_THAT(glyph.uv[2], VecNear(engine::Vec2(0.125f, 0.875f), 1e-6f)) << "top-right";
    EXPECT_THAT(glyph.uv[3], VecNear(engine::Vec2(0.125f, 0.8125f), 1e-6f)) << "bottom-right";
    // Two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(glyph.triangles, (std::array<int, 6>{0, 1, 2, 2, 3, 0}));
    EXPECT_FLOAT_EQ(glyph.width, 10);
    EXPECT_FLOAT_EQ(glyph.height, 10);
}

TEST(MeshCharBuild, NarrowGlyphShowsTheMiddleOfItsCell) {
    // Kerning 0.3 at size 10: 3 units wide, the middle 30 % of a window 0.2 wide.
    const MeshChar glyph(10, 0.3f, 0.4f, 1.0f, 0.2f, 0.1f);
    EXPECT_THAT(glyph.vertices[0], VecNear(engine::Vec3(-1.5f, -5, 0), 1e-5f)) << "bottom-left";
    EXPECT_THAT(glyph.vertices[2], VecNear(engine::Vec3(1.5f, 5, 0), 1e-5f)) << "top-right";
    // The window's middle is 0.4 + 0.1 = 0.5, and 30 % of 0.2 is 0.06, so u runs from 0.47 to
    // 0.53. The height is not narrowed.
    EXPECT_THAT(glyph.uv[0], VecNear(engine::Vec2(0.47f, 0.9f), 1e-6f)) << "bottom-left";
    EXPECT_THAT(glyph.uv[2], VecNear(engine::Vec2(0.53f, 1.0f), 1e-6f)) << "top-right";
    EXPECT_FLOAT_EQ(glyph.width, 3);
    EXPECT_FLOAT_EQ(glyph.height, 10);
}

TEST(MeshCharBuild, OffsetTranslatesEveryVertexAndLeavesTheTextureAlone) {
    MeshChar glyph(10, 1, 0, 1, 0.5f, 0.5f);
    glyph.offset({3, -2, 0});
    glyph.offset({1, 0, 0});
    // The two offsets add up to (4, -2): the corner (-5, -5) moves to (-1, -7), and (5, 5) to (9,
    // 3).
    EXPECT_THAT(glyph.vertices[0], VecNear(engine::Vec3(-1, -7, 0), 1e-5f)) << "bottom-left";
    EXPECT_THAT(glyph.vertices[2], VecNear(engine::Vec3(9, 3, 0), 1e-5f)) << "top-right";
    EXPECT_THAT(glyph.uv[0], VecNear(engine::Vec2(0, 0.5f), 1e-6f)) << "bottom-left";
}
