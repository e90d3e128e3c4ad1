// The UIGallery scene drawn by the real executable in an offscreen window: a screenshot saved
// for people to look at, and pixel probes where the scene puts known things.
#include "engine/render/Texture.h"
#include "support/GameRunner.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Color;

// The picture's pixel at UI point (x, y): one unit per pixel, origin at the centre.
Color At(const engine::Texture& t, int x, int y) {
    return t.GetPixel(x + t.width() / 2, y + t.height() / 2);
}

bool Near(const Color& a, const Color& b, float tolerance = 0.04f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

TEST(UIGalleryShot, ButtonsAndTextsAppearWhereTheSceneSaysSo) {
    const std::filesystem::path shot = std::filesystem::path(SKYREEL_SHOTS_DIR) / "UIGallery.png";
    const skyreel_test::RunResult run =
        skyreel_test::RunForScreenshot("UIGallery", 20, shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto t = engine::Texture::LoadFile(shot.string());
    ASSERT_TRUE(t && t->valid());
    ASSERT_EQ(t->width(), 1136);
    ASSERT_EQ(t->height(), 640);

    // Solid pictures at their places: the default button's normal state (orange), the switch
    // button's normal state (blue, beside its label), the toggle's off picture (red).
    EXPECT_TRUE(Near(At(*t, -520, 215), Color{0.95f, 0.52f, 0.18f, 1})) << "default button";
    EXPECT_TRUE(Near(At(*t, -525, 75), Color{0.22f, 0.47f, 0.86f, 1})) << "switch button";
    EXPECT_TRUE(Near(At(*t, -340, -65), Color{0.84f, 0.26f, 0.22f, 1})) << "toggle off";

    // Text: the title's band holds bright glyph pixels on the dark background; the band beside
    // it holds none.
    auto brightIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Color c = At(*t, x, y);
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++n;
            }
        return n;
    };
    EXPECT_GT(brightIn(-60, 60, 280, 305), 50) << "title text";
    EXPECT_EQ(brightIn(-200, -120, 280, 305), 0) << "empty band";
    EXPECT_GT(brightIn(-520, -360, 67, 83), 20) << "button label";
}

} // namespace
