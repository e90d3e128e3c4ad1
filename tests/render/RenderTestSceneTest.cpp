// The RenderTest picture, drawn offscreen with real GL, saved beside the build and probed.

#include "screens/testbed/RenderTestScene.h"

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/WindowSystem.h"
#include "engine/input/Input.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"
#include "support/GameRunner.h"
#include "support/Matchers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
using namespace render_test;

namespace {

class RenderTestScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatformOptions o;
        o.offscreen = true;
        o.sound = false;
        std::string err;
        platform = SdlPlatform::Create(o, &err).release();
        ASSERT_NE(platform, nullptr) << err;
        std::filesystem::create_directories(SKYREEL_SHOTS_DIR);
    }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }

    // Builds the scene in a fresh runtime, runs a few frames and keeps the last picture.
    void Render(const RenderTestOptions& options, const std::string& shot, int frames = 12) {
        Runtime rt;
        ConnectPlatform(rt, *platform);
        // Real frames of 1/60 s, so the trail and the burst have moved when the shot is taken.
        Application::setTargetFrameRate(60);
        BuildRenderTestScene(rt, options);
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(RunFrame(rt, *platform));
        Application::setTargetFrameRate(-1);
        std::string err;
        ASSERT_TRUE(platform->SaveScreenshot(std::string(SKYREEL_SHOTS_DIR) + "/" + shot, &err))
            << err;
        ASSERT_TRUE(platform->gl().ReadPicture(pixels, w, h));
        ASSERT_EQ(w, WIDTH);
        ASSERT_EQ(h, HEIGHT);
    }
    Color At(Probe p) const {
        const uint8_t* px = &pixels[(static_cast<size_t>(p.y) * w + p.x) * 4];
        return Color{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1.0f};
    }
    ::testing::AssertionResult Is(Probe p, Color want, float tol = 0.03f) const {
        Color got = At(p);
        if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
            std::abs(got.b - want.b) <= tol)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << p.x << ", " << p.y << ") is (" << got.r << ", " << got.g << ", "
               << got.b << "), expected (" << want.r << ", " << want.g << ", " << want.b << ")";
    }

    static SdlPlatform* platform;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};

SdlPlatform* RenderTestScene::platform = nullptr;

TEST_F(RenderTestScene, EachPieceShowsWhereItShould) {
    Render({}, "RenderTest.png");
    EXPECT_TRUE(Is(UI_QUAD_AT, UI_QUAD)) << "the UI camera draws layer 8 after the main camera";
    EXPECT_TRUE(Is(HIDDEN_UI_AT, SKY)) << "the main camera skips layer 8";
    EXPECT_TRUE(Is(GROUND_AT, GROUND)) << "ground below the horizon line";
    EXPECT_TRUE(Is(SKY_AT, SKY));
    EXPECT_TRUE(Is(RED_ONLY_AT, Color{1, 0, 0, 1}));
    EXPECT_TRUE(Is(BLEND_AT, BLEND)) << "the transparent quad blends over the opaque one";
    EXPECT_TRUE(Is(MARKER_AT, MARKER));
    EXPECT_TRUE(Is(MARKER_MIRRORED_AT, SKY));
}

TEST_F(RenderTestScene, MirroringMovesTheMarkerToTheOtherHalf) {
    Render({.mirrored = true}, "RenderTest-mirrored.png");
    EXPECT_TRUE(Is(MARKER_MIRRORED_AT, MARKER));
    EXPECT_TRUE(Is(MARKER_AT, SKY));
    // Front faces stay front under the mirror: the ground and the UI still draw.
    EXPECT_TRUE(Is(GROUND_AT, GROUND));
    EXPECT_TRUE(Is(UI_QUAD_AT, UI_QUAD)) << "the UI camera is not mirrored";
}

TEST_F(RenderTestScene, FlatLitModelShadesItsFacesDifferently) {
    Render({}, "RenderTest-model.png");
    // The gem spans z -2.75 .. -1.25 and y 0.25 .. 1.75 around (1, -2): pixels (440, 384).
    std::vector<Color> seen;
    for (int dx = -30; dx <= 30; dx += 10)
        for (int dy = -30; dy <= 30; dy += 10)
            seen.push_back(At(Probe{440 + dx, 384 + dy}));
    int distinct = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        bool fresh = true;
        for (size_t j = 0; j < i; ++j)
            if (std::abs(seen[i].r - seen[j].r) + std::abs(seen[i].g - seen[j].g) +
                    std::abs(seen[i].b - seen[j].b) <
                0.02f)
                fresh = false;
        distinct += fresh;
    }
    EXPECT_GE(distinct, 3) << "several faces with several shades";
    EXPECT_FALSE(Is(Probe{440, 384}, SKY)) << "the model covers its centre";
}

} // namespace

namespace {

// A visible window (under the virtual X server) resized after start-up: the run keeps its
// size, the picture is scaled to fit with bars, and a click maps back to the run's pixels.
TEST(WindowedPlatform, ResizedWindowScalesThePictureAndMapsInputBack) {
    PlatformOptions o;
    o.sound = false;
    o.keepLastFrame = true;
    std::string err;
    auto platform = SdlPlatform::Create(o, &err);
    ASSERT_TRUE(platform) << err;
    SDL_SetWindowPosition(platform->window(), 0, 0);
    SDL_SetWindowSize(platform->window(), 1200, 700); // fits the 1280 × 720 virtual screen
    SDL_PumpEvents();
    {
        Runtime rt;
        ConnectPlatform(rt, *platform);
        BuildRenderTestScene(rt);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(RunFrame(rt, *platform));
        EXPECT_EQ(Screen::width(), WIDTH) << "the run's size does not follow the window";
        EXPECT_EQ(Screen::height(), HEIGHT);

        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(platform->window(), &dw, &dh);
        ASSERT_EQ(dw, 1200) << "the window manager refused the resize";
        const std::string file = std::string(SKYREEL_SHOTS_DIR) + "/RenderTest-resized.png";
        ASSERT_TRUE(platform->SaveScreenshot(file, &err)) << err;
        auto shot = Texture::LoadFile(file);
        ASSERT_TRUE(shot);
        PixelRect pic = FitPicture(WIDTH, HEIGHT, dw, dh);
        EXPECT_EQ(shot->width(), pic.width);
        const float scale = static_cast<float>(pic.width) / WIDTH;
        Color c = shot->GetPixel(static_cast<int>(UI_QUAD_AT.x * scale),
                                 static_cast<int>(UI_QUAD_AT.y * scale));
        EXPECT_THAT(c, skyreel_test::RgbNear(UI_QUAD, 0.03f));

        // A click at the window's centre is the run's centre.
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.windowID = SDL_GetWindowID(platform->window());
        e.button.x = 600;
        e.button.y = 350;
        SDL_PushEvent(&e);
        ASSERT_TRUE(RunFrame(rt, *platform));
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_NEAR(Input::mousePosition().x, 568.0f, 1.0f);
        EXPECT_NEAR(Input::mousePosition().y, 320.0f, 1.0f);
    }
}

// F11 on a desktop without a window manager (the virtual X server has none): the window covers
// the screen and the picture is drawn for the size the window really has, with nothing cut off;
// a second F11 gives the old window back, and the picture follows again.
TEST(WindowedPlatform, F11CoversTheScreenAndASecondPressGivesTheWindowBack) {
    PlatformOptions o;
    o.sound = false;
    o.keepLastFrame = true;
    std::string err;
    auto platform = SdlPlatform::Create(o, &err);
    ASSERT_TRUE(platform) << err;
    SDL_PumpEvents();
    SDL_Rect screenRect{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screenRect), 0) << SDL_GetError();
    Runtime rt;
    ConnectPlatform(rt, *platform);
    BuildRenderTestScene(rt);
    auto pressF11 = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(platform->window());
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        // A window manager, where there is one, takes a moment.
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(RunFrame(rt, *platform));
            SDL_Delay(10);
        }
    };
    // The last picture's size, and whether the UI quad shows where the fitted picture puts it.
    auto expectPictureFits = [&](int windowW, int windowH, const char* shotName) {
        int realW = 0, realH = 0;
        ASSERT_TRUE(RealWindowSize(platform->window(), realW, realH));
        EXPECT_EQ(realW, windowW);
        EXPECT_EQ(realH, windowH);
        const std::string file = std::string(SKYREEL_SHOTS_DIR) + "/" + shotName;
        ASSERT_TRUE(platform->SaveScreenshot(file, &err)) << err;
        auto shot = Texture::LoadFile(file);
        ASSERT_TRUE(shot);
        const PixelRect pic = FitPicture(WIDTH, HEIGHT, windowW, windowH);
        EXPECT_EQ(shot->width(), pic.width);
        EXPECT_EQ(shot->height(), pic.height);
        const float scale = static_cast<float>(pic.width) / WIDTH;
        EXPECT_THAT(shot->GetPixel(static_cast<int>(UI_QUAD_AT.x * scale),
                                   static_cast<int>(UI_QUAD_AT.y * scale)),
                    skyreel_test::RgbNear(UI_QUAD, 0.03f));
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(RunFrame(rt, *platform));
    expectPictureFits(WIDTH, HEIGHT, "RenderTest-window.png");

    pressF11();
    expectPictureFits(screenRect.w, screenRect.h, "RenderTest-fullscreen.png");

    pressF11();
    expectPictureFits(WIDTH, HEIGHT, "RenderTest-window-again.png");
}

} // namespace

namespace {

// The executable end to end: an offscreen window, the RenderTest scene from data, a PNG of the
// last frame.
TEST(RenderTestExecutable, OffscreenScreenshotOfTheScene) {
    const std::string shot = std::string(SKYREEL_SHOTS_DIR) + "/RenderTest-exe.png";
    const skyreel_test::RunResult run = skyreel_test::RunForScreenshot("RenderTest", 12, shot);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto png = Texture::LoadFile(shot);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width(), WIDTH);
    ASSERT_EQ(png->height(), HEIGHT);
    for (auto [probe, want] : {std::pair{UI_QUAD_AT, UI_QUAD}, std::pair{BLEND_AT, BLEND},
                               std::pair{GROUND_AT, GROUND}, std::pair{MARKER_AT, MARKER}}) {
        Color c = png->GetPixel(probe.x, probe.y);
        EXPECT_THAT(c, skyreel_test::RgbNear(want, 0.03f)) << probe.x << ", " << probe.y;
    }
}

} // namespace
