#include "text/MeshChar.h"

#include <gtest/gtest.h>

namespace {

void ExpectVec(const engine::Vec3& actual, const engine::Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

void ExpectVec(const engine::Vec2& actual, const engine::Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
}

} // namespace

TEST(MeshCharBuild, FullWidthGlyphIsCentredAndShowsTheWholeWindow) {
    const MeshChar glyph(10, 1, 0.0625f, 0.875f, 0.0625f, 0.0625f);
    ExpectVec(glyph.vertices[0], {-5, -5, 0}, "bottom-left");
    ExpectVec(glyph.vertices[1], {-5, 5, 0}, "top-left");
    ExpectVec(glyph.vertices[2], {5, 5, 0}, "top-right");
    ExpectVec(glyph.vertices[3], {5, -5, 0}, "bottom-right");
    ExpectVec(glyph.uv[0], {0.0625f, 0.8125f}, "bottom-left");
    ExpectVec(glyph.uv[1], {0.0625f, 0.875f}, "top-left");
    ExpectVec(glyph.uv[2], {0.125f, 0.875f}, "top-right");
    ExpectVec(glyph.uv[3], {0.125f, 0.8125f}, "bottom-right");
    EXPECT_EQ(glyph.triangles, (std::array<int, 6>{0, 1, 2, 2, 3, 0}));
    EXPECT_FLOAT_EQ(glyph.width, 10);
    EXPECT_FLOAT_EQ(glyph.height, 10);
}

TEST(MeshCharBuild, NarrowGlyphShowsTheMiddleOfItsCell) {
    // Kerning 0.3 at size 10: 3 units wide, the middle 30 % of a window 0.2 wide.
    const MeshChar glyph(10, 0.3f, 0.4f, 1.0f, 0.2f, 0.1f);
    ExpectVec(glyph.vertices[0], {-1.5f, -5, 0}, "bottom-left");
    ExpectVec(glyph.vertices[2], {1.5f, 5, 0}, "top-right");
    ExpectVec(glyph.uv[0], {0.47f, 0.9f}, "bottom-left");
    ExpectVec(glyph.uv[2], {0.53f, 1.0f}, "top-right");
    EXPECT_FLOAT_EQ(glyph.width, 3);
    EXPECT_FLOAT_EQ(glyph.height, 10);
}

TEST(MeshCharBuild, OffsetTranslatesEveryVertexAndLeavesTheTextureAlone) {
    MeshChar glyph(10, 1, 0, 1, 0.5f, 0.5f);
    glyph.offset({3, -2, 0});
    glyph.offset({1, 0, 0});
    ExpectVec(glyph.vertices[0], {-1, -7, 0}, "bottom-left");
    ExpectVec(glyph.vertices[2], {9, 3, 0}, "top-right");
    ExpectVec(glyph.uv[0], {0, 0.5f}, "bottom-left");
}
