// The look of the side view, drawn by the real executable in an offscreen window and probed:
// clouds and the background layers in the Dogfight and on a mission's map, the blast's orange disc
// greying, and the film overlay's scratch line. The screenshots stay in the build's screenshots
// folder for people to look at.
#include "engine/render/Texture.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;

float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Starts the game as `start` says (a scene, or a mission), runs it for `frames` frames (seed 3,
// and the options given) and loads the picture; null on failure.
std::shared_ptr<engine::Texture> ShotOf(const std::string& start, int frames,
                                        const std::string& file, const std::string& options) {
    const std::filesystem::path dir = SKYREEL_SHOTS_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path shot = dir / file;
    const std::filesystem::path save = dir / (file + "-save");
    std::filesystem::remove(shot);
    const std::string cmd = std::string(SKYREEL_EXE) + " --offscreen " + start + " --frames " +
                            std::to_string(frames) + " --seed 3 " + options + " --screenshot " +
                            shot.string() + " --save " + save.string() + " > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    auto t = engine::Texture::LoadFile(shot.string());
    return t && t->valid() && t->width() == 1136 && t->height() == 640 ? t : nullptr;
}

std::shared_ptr<engine::Texture> Shot(const std::string& scene, int frames, const std::string& file,
                                      const std::string& options = "") {
    return ShotOf("--scene " + scene, frames, file, options);
}

// Pixels of the box (x0..x1, y0..y1; origin bottom left) that pass the test.
template <class F>
int Count(const engine::Texture& t, int x0, int x1, int y0, int y1, F&& pass) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pass(t.GetPixel(x, y))) ++n;
    return n;
}

float MeanLuma(const engine::Texture& t, int x0, int x1, int y0, int y1) {
    float sum = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            sum += Luma(t.GetPixel(x, y));
    return sum / static_cast<float>((x1 - x0 + 1) * (y1 - y0 + 1));
}

float ColumnLuma(const engine::Texture& t, int x, int y0, int y1) {
    float sum = 0;
    for (int y = y0; y <= y1; ++y)
        sum += Luma(t.GetPixel(x, y));
    return sum / static_cast<float>(y1 - y0 + 1);
}

// A dressed side view a moment after the start, the camera at y 0: clouds in the sky, the
// three layers between the ground and the far hills' tops.
void ExpectCloudsAndLayers(const engine::Texture& picture) {
    const engine::Texture* t = &picture;
    // The sky above the horizon is a warm gradient no brighter than (0.91, 0.87, 0.77); a soft
    // white cloud over it is both brighter and less yellow.
    int cloud = Count(*t, 150, 980, 300, 620, [](Color c) { return c.b > 0.79f && c.r > 0.88f; });
    EXPECT_GT(cloud, 1500) << "no cloud in the sky";
    // Between the ground's highest point (y 132) and the far hills' tops the sky would be its
    // horizon colour (luma about 0.88); the three layers there are hazier and darker.
    int band = (980 - 150 + 1) * (190 - 140 + 1);
    int layered = Count(*t, 150, 980, 140, 190, [](Color c) { return Luma(c) < 0.85f; });
    EXPECT_GT(layered, band * 6 / 10) << "the background layers are missing";
    // And the sky high up is no layer.
    EXPECT_LT(Count(*t, 150, 980, 420, 440, [](Color c) { return Luma(c) < 0.6f; }), 200);
}

TEST(LookShot, TheDogfightSkyHasCloudsAndTheBackdropItsLayers) {
    // The autopilot presses start on the objective card at once, and flies straight on.
    auto t = Shot("Dogfight", 30, "Dogfight-look.png", "--autoplay");
    ASSERT_TRUE(t);
    ExpectCloudsAndLayers(*t);
}

TEST(LookShot, TheBattlefieldIsDressedTheSameWay) {
    auto t = Shot("Battlefield", 30, "Battlefield-look.png");
    ASSERT_TRUE(t);
    ExpectCloudsAndLayers(*t);
}

// A map loaded into the mission scene: Fortress Line (mission 21), a grey sky #9A9E9E over a
// #D4D0C4 horizon, seen a moment after the start.
TEST(LookShot, AMissionMapHasItsSkyToningLayersAndClouds) {
    auto t = ShotOf("--mission 21", 30, "Mission21-look.png", "--autoplay");
    ASSERT_TRUE(t);
    // The sky is the map's gradient, darker high up than near the horizon (a scene without
    // the map's sky shows one flat colour)...
    const float high = MeanLuma(*t, 420, 820, 540, 580);
    const float low = MeanLuma(*t, 420, 820, 260, 300);
    EXPECT_LT(high, low - 0.1f) << "no sky gradient: " << high << " against " << low;
    // ...and seen through the sepia film: the neutral grey comes out warm, red above blue.
    const int warm = Count(*t, 420, 820, 540, 580, [](Color c) { return c.r - c.b > 0.04f; });
    EXPECT_GT(warm, 401 * 41 * 9 / 10) << "the sky is not toned";
    // Between the ground's top line (y 95) and the horizon the layers stand darker than the
    // sky above them, the far ones hazier (lighter) than the near ones.
    const float horizon = MeanLuma(*t, 150, 980, 245, 255);
    const int layered =
        Count(*t, 150, 980, 150, 200, [&](Color c) { return Luma(c) < horizon - 0.05f; });
    EXPECT_GT(layered, 831 * 51 * 8 / 10) << "the background layers are missing";
    EXPECT_GT(MeanLuma(*t, 420, 820, 185, 195), MeanLuma(*t, 420, 820, 115, 125) + 0.04f)
        << "the layers do not fade toward the horizon";
    // A soft white cloud drifts in the upper sky, brighter than any of the sky's own colour.
    const int cloud =
        Count(*t, 150, 980, 300, 620, [](Color c) { return Luma(c) > 0.86f && c.b > 0.78f; });
    EXPECT_GT(cloud, 1500) << "no cloud in the sky";
}

TEST(LookShot, TheBlastIsAnOrangeDiscThatGreysWithinAThirdOfASecond) {
    // The gallery's blast bursts at (0, -2, -9) in the first frames: pixel (184, 235).
    auto early = Shot("EffectsGallery", 6, "EffectsGallery-blast.png");
    auto later = Shot("EffectsGallery", 19, "EffectsGallery-blast-later.png");
    ASSERT_TRUE(early && later);
    auto orange = [](Color c) { return c.r - c.b > 0.3f && c.r > 0.7f; };
    int at6 = Count(*early, 144, 224, 195, 275, orange);
    int at19 = Count(*later, 144, 224, 195, 275, orange);
    EXPECT_GT(at6, 2500) << "the blast's disc is not there, or not orange";
    EXPECT_LT(at19, at6 / 3) << "the disc has not greyed a quarter of a second later";
    // Nothing orange in the sky well away from every effect.
    EXPECT_EQ(Count(*early, 420, 560, 480, 600, orange), 0);
}

TEST(LookShot, TheFilmOverlayDrawsItsScratchLine) {
    auto t = Shot("EffectsGallery", 6, "EffectsGallery-film.png");
    ASSERT_TRUE(t);
    // The bright scratch sits at 80/256 of the width (x 355), trembling by a few pixels: in
    // the plain sky its column is lighter than the film on either side.
    float peak = 0;
    for (int x = 340; x <= 372; ++x)
        peak = std::max(peak, ColumnLuma(*t, x, 400, 600));
    std::vector<float> around;
    for (int x = 300; x <= 330; ++x)
        around.push_back(ColumnLuma(*t, x, 400, 600));
    for (int x = 382; x <= 412; ++x)
        around.push_back(ColumnLuma(*t, x, 400, 600));
    std::sort(around.begin(), around.end());
    EXPECT_GT(peak - around[around.size() / 2], 0.025f) << "no scratch line on the film";
}

} // namespace
