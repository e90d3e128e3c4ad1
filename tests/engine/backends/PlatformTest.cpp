// The pieces of the platform layer that need no window: fitting the run's picture into a
// resized window, mapping window points back, and the headless loop's clock and background.

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The smaller of the two width and height ratios sets the scale, so the whole picture stays
// visible. For 1920 x 1200 the ratios are 1.690 and 1.875: the width decides, the height becomes
// 640 * 1.690 = 1082, and half of the 118 spare rows gives y = 59. In the 1000 x 1136 row the 573
// spare rows are odd, and the halved offset is rounded down to 286.
TEST(FitPictureTest, ScalesUniformlyAndCentresWithBars) {
    struct Case {
        int fbW, fbH;
        PixelRect expected;
    } cases[] = {
        {1136, 640, {0, 0, 1136, 640}},
        {1920, 1200, {0, 59, 1920, 1082}}, // wider picture: bars above and below
        {2272, 1280, {0, 0, 2272, 1280}},  // HiDPI: twice the pixels, no bars
        {1000, 1136, {0, 286, 1000, 563}},
        {2000, 640, {432, 0, 1136, 640}}, // bars left and right
    };
    for (const Case& c : cases) {
        PixelRect r = FitPicture(1136, 640, c.fbW, c.fbH);
        EXPECT_EQ(r.x, c.expected.x) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(r.y, c.expected.y) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(r.width, c.expected.width) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(r.height, c.expected.height) << c.fbW << "x" << c.fbH;
    }
}

// Window points grow down from the top, the run's pixels up from the bottom. In the first row
// (960, 600) loses the 59-row bar, 541 of 1082 rows is half of 640, and the flip leaves 320. The
// HiDPI row first doubles the point to reach drawable pixels. The tolerance of 0.6 covers the
// rounding of the picture to whole pixels.
TEST(FitPictureTest, WindowPointsMapBackToTheRunsPixels) {
    struct Case {
        const char* name;
        int winW, winH, drawW, drawH;
        Vec2 point, expected;
    } cases[] = {
        {"resized to 1920 x 1200, centre", 1920, 1200, 1920, 1200, {960, 600}, {568, 320}},
        {"resized, top-left of the picture", 1920, 1200, 1920, 1200, {0, 59}, {0, 640}},
        {"HiDPI window, bottom right", 1136, 640, 2272, 1280, {1136, 640}, {1136, 0}},
        {"same size, top left is y = 640", 1136, 640, 1136, 640, {0, 0}, {0, 640}},
    };
    for (const Case& c : cases) {
        PixelRect pic = FitPicture(1136, 640, c.drawW, c.drawH);
        Vec2 p = WindowToRunPixels(c.point, c.winW, c.winH, c.drawW, c.drawH, pic, 1136, 640);
        EXPECT_NEAR(p.x, c.expected.x, 0.6f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 0.6f) << c.name;
    }
}

// A positive rate gives the later of now and previous + 1 / rate; a rate of zero or below gives
// now unchanged.
TEST(FramePacingTest, NextFrameStartsNoSoonerThanOneOverNAfterThePrevious) {
    struct Case {
        double previous, now;
        int rate;
        double start;
    } cases[] = {
        {1.0, 1.01, 30, 1.0 + 1.0 / 30}, // early: wait
        {1.0, 1.05, 30, 1.05},           // late already: at once
        {1.0, 1.0 + 1.0 / 60, 60, 1.0 + 1.0 / 60},
        {1.0, 1.001, 0, 1.001}, // no target: as fast as the display allows
        {1.0, 1.001, -1, 1.001},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NextFrameStart(c.previous, c.now, c.rate), c.start)
            << c.rate << " fps at " << c.now;
}

class Pauser : public Behaviour {
    SKY_COMPONENT(Pauser, Behaviour)
    std::vector<std::string> log;
    void Update() override { log.push_back("update"); }
    void OnApplicationPause(bool p) override { log.push_back(p ? "paused" : "resumed"); }
};
SKY_REFLECT(Pauser) {}

TEST(HeadlessLoopTest, FixedFrameTimeAndScreen) {
    HeadlessPlatform p(PlatformOptions{});
    Runtime rt;
    ConnectPlatform(rt, p);
    // The headless clock follows this rate, moving on 1/30 s per frame.
    Application::setTargetFrameRate(30);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(RunFrame(rt, p));
    // The first of the four frames runs at time 0, so three intervals have passed, not four.
    EXPECT_DOUBLE_EQ(p.realTime(), 3.0 / 30.0);
    EXPECT_FLOAT_EQ(Time::time(), 3.0f / 30.0f);
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::dpi(), 96.0f);
    EXPECT_TRUE(Application::isHeadless());
    // The setter is static and not tied to rt, so the rate goes back to no target before the test
    // ends.
    Application::setTargetFrameRate(-1);
}

TEST(HeadlessLoopTest, BackgroundStopsFramesAndTheReturnResumes) {
    HeadlessPlatform p(PlatformOptions{});
    Runtime rt;
    ConnectPlatform(rt, p);
    auto* b = GameObject::Create("P")->AddComponent<Pauser>();
    ASSERT_TRUE(RunFrame(rt, p));
    InputEvent away;
    away.type = InputEvent::Type::Background;
    // The event waits until the next RunFrame, which delivers the pause without an update.
    p.Inject(away);
    ASSERT_TRUE(RunFrame(rt, p));
    ASSERT_TRUE(RunFrame(rt, p)); // still away: no frame
    InputEvent back;
    back.type = InputEvent::Type::Foreground;
    p.Inject(back);
    // This call both resumes and updates, in that order.
    ASSERT_TRUE(RunFrame(rt, p));
    EXPECT_EQ(b->log, (std::vector<std::string>{"update", "paused", "resumed", "update"}));
    EXPECT_FALSE(Input::state().inBackground());
}

} // namespace
