// Sprite-sheet cells, the vertex wave's phase and texture-coordinate rotation.
#include "text/UVAnimation.h"

#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"
#include "text/UVRotate.h"
#include "text/VertexSinAnimation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(UVAnimationCells, FramesMapToRowMajorCellsUpwards) {
    // The offset is the size of one cell, so 0.25 × 0.5 means 4 columns by 2 rows, 8 frames. Frame
    // 6 is column 2, row 1, at (0.5, 0.5). Frames past the end wrap: 17 of 16 is frame 1.
    struct Case {
        Vec2 offset;
        int frames, frame;
        Vec2 expected;
    } cases[] = {
        {{0.25f, 0.25f}, 16, 5, {0.25f, 0.25f}},
        {{0.25f, 0.25f}, 16, 17, {0.25f, 0}},
        {{0.25f, 0.5f}, 8, 6, {0.5f, 0.5f}},
        {{0.25f, 0.5f}, 8, 8, {0, 0}},
        {{1, 1}, 1, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        UVAnimation a;
        a.material = std::make_shared<engine::Material>();
        a.offset = c.offset;
        a.frame = c.frame;
        // Start derives the frame count from the cell size and moves the material to the current
        // frame, so both fields are set first.
        a.Start();
        EXPECT_EQ(a.frames, c.frames);
        EXPECT_NEAR(a.material->mainTextureOffset.x, c.expected.x, 1e-6f) << c.frame;
        EXPECT_NEAR(a.material->mainTextureOffset.y, c.expected.y, 1e-6f) << c.frame;
    }
}

TEST(UVAnimationCells, ACellLargerThanTheTextureStillLeavesOneFrame) {
    UVAnimation a;
    // Neither side gives a usable count: 1 / 2 holds no whole cell and a height of 0 cannot be
    // divided by. Each count has to be at least one, or wrapping the frame would divide by zero.
    a.offset = {2, 0};
    a.Start();
    EXPECT_EQ(a.frames, 1);
    EXPECT_EQ(a.CellOffset(7), Vec2(0, 0));
}

class UVAnimationTiming : public RuntimeFixture {};

TEST_F(UVAnimationTiming, SpeedTwoAdvancesEveryHalfSecondOfRealTime) {
    auto* a = rt.CreateObject("Sheet")->AddComponent<UVAnimation>();
    a->material = std::make_shared<engine::Material>();
    a->offset = {0.5f, 0.5f};
    a->speed = 2;
    Frame();
    const int first = a->frame; // the first frame counts from 0 and may advance at once
    // One second at speed 2 is two steps. Since the first frame may have used part of an interval,
    // one step is accepted as well.
    Frames(60, 1.0 / 60);
    EXPECT_GE(a->frame - first, 1);
    EXPECT_LE(a->frame - first, 2);
}

TEST(UVRotation, BothFormsTurnTheRangeCounterClockwise) {
    for (auto rotate : {&UVRotate::RotateUVArownd, &UVRotate::RotateUVArowndQuat}) {
        // The range 1 to 2 includes both ends, and entries 0 and 3 lie outside it and must keep
        // their values. A quarter turn takes (x, y) to (-y, x), so (2, 1) becomes (-1, 2).
        std::vector<Vec2> uv = {{1, 0}, {1, 0}, {2, 1}, {1, 0}};
        rotate({0, 0}, uv, 90, 1, 2);
        EXPECT_NEAR(uv[1].x, 0, 1e-5f);
        EXPECT_NEAR(uv[1].y, 1, 1e-5f);
        EXPECT_NEAR(uv[2].x, -1, 1e-5f);
        EXPECT_NEAR(uv[2].y, 2, 1e-5f);
        EXPECT_EQ(uv[0], Vec2(1, 0));
        EXPECT_EQ(uv[3], Vec2(1, 0));
        // About another point, and a range past the end stops at the end.
        std::vector<Vec2> two = {{2, 1}, {1, 1}};
        // Half a turn about (1, 1) takes (2, 1) to (0, 1). The end index 9 is limited to the last
        // entry, 1.
        rotate({1, 1}, two, 180, 0, 9);
        EXPECT_NEAR(two[0].x, 0, 1e-5f);
        EXPECT_NEAR(two[0].y, 1, 1e-5f);
    }
}

TEST(VertexWave, EachVertexLeadsByItsStep) {
    VertexSinAnimation w;
    w.baseHeight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 10, 0}};
    // No mesh supplies the vertices here, so the output gets its size by hand to match the base
    // points.
    w.vertices.resize(4);
    w.scale = 1;
    w.speed = 4;
    w.step = 0.4f;
    w.Wave(0.5f);
    EXPECT_NEAR(w.vertices[0].y, std::sin(2.0f), 1e-5f);
    // The phase is speed × time + step × index, here 4 × 0.5 + 0.4 × 3 = 3.2. The wave is added to
    // the vertex's own base height of 10, so calling it repeatedly does not pile up.
    EXPECT_NEAR(w.vertices[3].y, 10 + std::sin(2.0f + 1.2f), 1e-5f);
    EXPECT_EQ(w.vertices[3].x, 3);
}

} // namespace
