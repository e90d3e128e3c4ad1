// The Dogfight scene drawn by the real executable in an offscreen window: a screenshot saved for
// people to look at, and probes that the ground strip and the player's plane are on it.
#include "engine/render/Texture.h"
#include "support/GameRunner.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Color;

// What the main camera's sepia toning (the scene's filmTone, 0.36) makes of a colour.
Color Toned(const Color& c, float tone = 0.36f) {
    float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {c.r + (grey * 1.08f - c.r) * tone, c.g + (grey * 0.94f - c.g) * tone,
            c.b + (grey * 0.74f - c.b) * tone, 1};
}

bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// Pixels of the box (x0..x1, y0..y1; origin bottom left) within tolerance of a colour.
int CountNear(const engine::Texture& t, int x0, int x1, int y0, int y1, Color want,
              float tolerance = 0.05f) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Near(t.GetPixel(x, y), want, tolerance)) ++n;
    return n;
}

TEST(DogfightShot, GroundStripAndThePlayersPlaneAreDrawn) {
    const std::filesystem::path shot = std::filesystem::path(SKYREEL_SHOTS_DIR) / "Dogfight.png";
    // The autopilot presses start on the objective card at once; half a second later the plane,
    // flying at about y 0 with nothing yet to chase, sits at the picture's centre (the camera
    // follows it along z).
    const skyreel_test::RunResult run = skyreel_test::RunForScreenshot(
        "Dogfight", 30, shot.string(), {"--seed", "3", "--autoplay"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto t = engine::Texture::LoadFile(shot.string());
    ASSERT_TRUE(t && t->valid());
    ASSERT_EQ(t->width(), 1136);
    ASSERT_EQ(t->height(), 640);

    // The ground strip fills the bottom edge (y -7.5 on screen, the strip reaches -9) between
    // the HUD's button columns, in the meadow green of the scene's data, toned, and a little
    // darker under the film's vignette and dust.
    const Color ground = Toned({0x7E / 255.f * 0.95f, 0x8C / 255.f * 0.95f, 0x4C / 255.f, 1});
    EXPECT_GT(CountNear(*t, 200, 930, 0, 30, ground), 700 * 25) << "ground strip along the bottom";
    // The sky above it is no ground.
    EXPECT_EQ(CountNear(*t, 200, 930, 420, 460, ground), 0) << "the sky shows no ground";

    // The Kestrel's olive body at the centre: the camera has the plane in its middle.
    const Color kestrel = Toned({0x6B / 255.f, 0x7A / 255.f, 0x3A / 255.f, 1});
    EXPECT_GT(CountNear(*t, 518, 618, 290, 370, kestrel, 0.06f), 40) << "the player's plane";
    // Nothing olive far from it, up in the empty sky.
    EXPECT_EQ(CountNear(*t, 200, 400, 380, 420, kestrel, 0.06f), 0);
}

} // namespace
