// The screens drawn by the real game in an offscreen window, each saved for people to look at
// (build/screenshots/Screen_*.png) and probed where it matters: a button's brass at its place,
// ink where a label's text stands, the parchment of a card, an edge arrow on the side of an
// enemy that is off screen. The runs reach their screens with keys (--press), as a player does;
// the two dialogs no key opens are shown by the screens' own calls in a run of this process.
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "missions/MissionScenario.h"
#include "player/Player.h"
#include "screens/InfoDialog.h"
#include "screens/NewPlaneDialog.h"
#include "screens/ObjectiveScreen.h"
#include "support/GameRunner.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Color;

// UI point (x, y) of the 1136 x 640 reference (origin at the centre, y up) in the picture.
Color At(const engine::Texture& t, int x, int y) {
    return t.GetPixel(x + t.width() / 2, y + t.height() / 2);
}

bool Brass(const Color& c) {
    return c.r > 0.55f && c.r > c.g + 0.1f && c.g > c.b + 0.1f && c.b < 0.45f;
}
bool Ink(const Color& c) {
    return c.r < 0.4f && c.g < 0.33f && c.b < 0.27f;
}
bool Parchment(const Color& c) {
    return c.r > 0.8f && c.g > 0.74f && c.b > 0.58f && c.r > c.b + 0.08f;
}
bool Alarm(const Color& c) {
    return c.r > 0.55f && c.g < 0.35f && c.b < 0.32f;
}

// Pixels of the box (UI units, inclusive) that pass the test.
int Count(const engine::Texture& t, int x0, int x1, int y0, int y1,
          const std::function<bool(const Color&)>& test) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (test(At(t, x, y))) ++n;
    return n;
}

std::filesystem::path ShotPath(const std::string& name) {
    return std::filesystem::path(SKYREEL_SHOTS_DIR) / ("Screen_" + name + ".png");
}

// A run of `scene` for `frames` frames with the options given, its last picture loaded.
std::shared_ptr<engine::Texture> Shoot(const std::string& name, const std::string& scene,
                                       int frames, const std::vector<std::string>& extra) {
    const std::filesystem::path shot = ShotPath(name);
    const skyreel_test::RunResult run =
        skyreel_test::RunForScreenshot(scene, frames, shot.string(), extra);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    auto t = engine::Texture::LoadFile(shot.string());
    if (!t || !t->valid() || t->width() != 1136 || t->height() != 640) {
        ADD_FAILURE() << "no 1136 x 640 picture in " << shot;
        return nullptr;
    }
    return t;
}

TEST(ScreensShot, TheMainMenuHasItsTitleItsBrassButtonsAndTheMedalTotal) {
    auto t = Shoot("MainMenu", "MainMenu", 40, {});
    ASSERT_TRUE(t);
    // Beside each pictogram, on the brass face.
    EXPECT_TRUE(Brass(At(*t, -50, 30))) << "the Campaign button's face";
    for (int x : {-240, -80, 80, 240})
        EXPECT_TRUE(Brass(At(*t, x - 32, -180))) << "the row's button at " << x;
    EXPECT_GT(Count(*t, -110, 110, 215, 250, Ink), 400) << "Skyreel in ink on its ribbon";
    EXPECT_TRUE(Parchment(At(*t, -200, 232))) << "the ribbon";
    EXPECT_GT(Count(*t, 380, 520, 280, 300, Ink), 60) << "the medal total's digits";
    EXPECT_GT(Count(*t, -290, -190, -255, -238, Ink), 40) << "the Hangar caption";
}

TEST(ScreensShot, TheCampaignPageShowsFilmFramesMedalSlotsPadlocksAndTheReelDots) {
    auto t = Shoot("Campaign", "MainMenu", 40, {"--press", "10:Return"});
    ASSERT_TRUE(t);
    EXPECT_GT(Count(*t, -100, 100, 185, 215, Ink), 300) << "the reel's title";
    // Mission 2 is open: its number in ink in the frame's window and its three medal slots
    // under it; mission 3 is closed: its padlock, and no slots.
    EXPECT_GT(Count(*t, -100, -60, 60, 96, Ink), 80) << "the number 2";
    EXPECT_GT(Count(*t, -110, -50, 4, 24, [](const Color& c) { return !Parchment(c); }), 100)
        << "mission 2's medal slots";
    EXPECT_EQ(Count(*t, 50, 110, 4, 24, [](const Color& c) { return !Parchment(c); }), 0)
        << "no medal slots under the closed mission 3";
    EXPECT_GT(Count(*t, 66, 94, 62, 96, Ink), 150) << "mission 3's padlock";
    EXPECT_TRUE(Ink(At(*t, -240 - 56, 78))) << "the film's dark edge";
    const Color teal = At(*t, -58, -188);
    EXPECT_TRUE(teal.g > teal.r + 0.15f && teal.b > teal.r) << "the first reel's dot is teal";
    EXPECT_TRUE(Brass(At(*t, 484 - 32, 0))) << "the arrow to the next reel";
}

TEST(ScreensShot, TheHangarShowsTheModelItsNameItsRatingsAndTheSwitch) {
    auto t = Shoot("Hangar", "MainMenu", 90, {"--press", "10:H"});
    ASSERT_TRUE(t);
    // The Kestrel's olive in the middle, over the hangar's dusk.
    const int olive = Count(*t, -200, 200, -100, 160, [](const Color& c) {
        return c.g > c.b + 0.08f && c.g > 0.25f && c.g < 0.6f && c.r < c.g + 0.06f;
    });
    EXPECT_GT(olive, 1500) << "the plane model";
    EXPECT_EQ(Count(*t, -560, -480, -40, 160, [](const Color& c) { return c.g > c.r; }), 0)
        << "nothing but the hangar's dusk at its side";
    EXPECT_GT(Count(*t, -230, -110, -160, -124, Ink), 200) << "the plane's name";
    // The Kestrel's speed is 2 of 5.
    EXPECT_TRUE(Brass(At(*t, 80, -130))) << "the second speed segment is lit";
    EXPECT_FALSE(Brass(At(*t, 120, -130))) << "the third is not";
    EXPECT_TRUE(Brass(At(*t, 440 - 32, 40))) << "the arrow to the next plane";
}

TEST(ScreensShot, TheRateDialogIsACardWithItsTwoPlates) {
    auto t = Shoot("RateDialog", "MainMenu", 40, {"--press", "10:R"});
    ASSERT_TRUE(t);
    EXPECT_TRUE(Parchment(At(*t, -240, 120))) << "the card";
    EXPECT_TRUE(Brass(At(*t, 110 + 70, -96 - 10))) << "Rate it";
    EXPECT_TRUE(Brass(At(*t, -110 - 70, -96 - 10))) << "Not now";
    EXPECT_GT(Count(*t, -150, 150, 75, 110, Ink), 500) << "the question";
}

TEST(ScreensShot, TheObjectiveCardHasTheTitleTheVignetteAndTheStartPlate) {
    auto t = Shoot("Objective", "Dogfight", 20, {});
    ASSERT_TRUE(t);
    EXPECT_TRUE(Parchment(At(*t, 300, 180))) << "the card";
    EXPECT_GT(Count(*t, -120, 120, 140, 176, Ink), 400) << "the mission's title";
    EXPECT_TRUE(Brass(At(*t, 234 + 70, -158 - 12))) << "Start";
    EXPECT_GT(Count(*t, 110, 330, -40, 100, Ink), 300) << "the description's lines";
}

TEST(ScreensShot, TheHudPointsAnEdgeArrowAtTheEnemyOffScreenToTheRight) {
    // Start at once; two seconds later the first Wasps come in far to the east of the plane.
    auto t = Shoot("HUD", "Dogfight", 170, {"--press", "5:Return"});
    ASSERT_TRUE(t);
    EXPECT_TRUE(Brass(At(*t, -568 + 52 - 22, 320 - 44))) << "the menu button";
    const int right = Count(*t, 440, 567, -200, 200, Alarm);
    EXPECT_GT(right, 60) << "a red arrow stands inside the right edge";
    EXPECT_EQ(Count(*t, -567, -440, -200, 200, Alarm), 0) << "none on the left";
    // It points outwards: its red leans to the tip, the right of its own box.
    int x0 = 568, x1 = -568;
    long sum = 0;
    for (int y = -200; y <= 200; ++y)
        for (int x = 440; x <= 567; ++x)
            if (Alarm(At(*t, x, y))) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                sum += x;
            }
    ASSERT_GT(right, 0);
    EXPECT_GT(static_cast<double>(sum) / right, (x0 + x1) / 2.0 - 1) << "a chevron to the right";
}

TEST(ScreensShot, ThePauseMenuFreezesTheFlightBehindItsCard) {
    auto t = Shoot("Pause", "Dogfight", 120, {"--press", "5:Return,80:Escape"});
    ASSERT_TRUE(t);
    EXPECT_TRUE(Parchment(At(*t, -280, 150))) << "the card";
    EXPECT_GT(Count(*t, -110, 110, 100, 136, Ink), 150) << "the mission's title";
    EXPECT_TRUE(Brass(At(*t, 150 - 44, -96))) << "Resume, the largest";
    EXPECT_TRUE(Brass(At(*t, -190 - 32, -100))) << "Missions";
}

// The screens that follow a mission or an achievement, reached in a Dogfight scene run here.
class DialogShot : public ::testing::Test {
protected:
    // One window for the suite: a window system brought up and down for every test is slow and,
    // under a virtual screen, not always there at once again.
    static void SetUpTestSuite() {
        engine::PlatformOptions o;
        o.offscreen = true;
        o.sound = false;
        o.keepLastFrame = true;
        std::string error;
        platform = engine::SdlPlatform::Create(o, &error).release();
        if (!platform) setUpError = error;
    }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(platform, nullptr) << setUpError;
        engine::SetStore(std::make_unique<engine::MemoryStore>());
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        runtime = std::make_unique<engine::Runtime>();
        engine::ConnectPlatform(*runtime, *platform);
        engine::SceneLoader::Install(*runtime, SKYREEL_DATA_DIR);
        ASSERT_TRUE(runtime->LoadFirstScene("Dogfight"));
        Frames(10);
    }
    void TearDown() override {
        runtime.reset();
        engine::Resources::SetRoots({});
        engine::SetStore(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::RunFrame(*runtime, *platform);
    }
    std::shared_ptr<engine::Texture> Save(const std::string& name) {
        const std::filesystem::path shot = ShotPath(name);
        std::filesystem::create_directories(shot.parent_path());
        std::string error;
        EXPECT_TRUE(platform->SaveScreenshot(shot.string(), &error)) << error;
        return engine::Texture::LoadFile(shot.string());
    }
    static inline engine::Platform* platform = nullptr;
    static inline std::string setUpError;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(DialogShot, TheStatisticsOfAWinShowVictoryTheMedalsAndTheScores) {
    // The mission started, 120 points scored (two medals: Good from 100), the objective met;
    // the screen comes 3 s after the end.
    ObjectiveScreen* card = ObjectiveScreen::Find();
    ASSERT_NE(card, nullptr);
    card->PressStart();
    Frames(30);
    Player::Find()->AddPoints(120);
    MissionScenario* scenario = runtime->FindObjectOfType<MissionScenario>();
    ASSERT_TRUE(scenario && scenario->mission.get());
    scenario->mission->Complete();
    Frames(200 + 60);
    auto t = Save("Statistics");
    ASSERT_TRUE(t && t->valid());
    EXPECT_GT(Count(*t, -100, 100, 186, 226, Ink), 500) << "VICTORY";
    EXPECT_GT(Count(*t, -200, -140, 150, 230, Brass), 80) << "the laurel";
    EXPECT_TRUE(Brass(At(*t, -84 - 20, 98))) << "the first medal";
    EXPECT_TRUE(Brass(At(*t, 0 - 20, 98))) << "the second";
    EXPECT_FALSE(Brass(At(*t, 84 - 20, 98))) << "the third slot empty";
    EXPECT_GT(Count(*t, -270, -80, -62, -38, Ink), 200) << "the total's line";
    EXPECT_GT(Count(*t, -150, 150, -110, -82,
                    [](const Color& c) { return c.r < 0.65f && c.r > c.b + 0.2f; }),
              100)
        << "the hint to the next medal";
    EXPECT_TRUE(Brass(At(*t, 170 - 44, -170))) << "Next, the default";
}

TEST_F(DialogShot, TheStatisticsOfADefeatShowTheBrokenPropellerAndNoMedal) {
    ObjectiveScreen* card = ObjectiveScreen::Find();
    ASSERT_NE(card, nullptr);
    card->PressStart();
    Frames(30);
    MissionScenario* scenario = runtime->FindObjectOfType<MissionScenario>();
    ASSERT_TRUE(scenario && scenario->mission.get());
    scenario->mission->Fail();
    Frames(200 + 20);
    auto t = Save("Defeat");
    ASSERT_TRUE(t && t->valid());
    EXPECT_GT(Count(*t, -100, 100, 186, 226, Ink), 500) << "DEFEAT";
    // The propeller's brown blades where the medals would be, and no laurel's brass.
    EXPECT_GT(Count(*t, -140, -60, 84, 108,
                    [](const Color& c) {
                        return c.r > 0.4f && c.r < 0.6f && c.g > 0.3f && c.g < 0.45f && c.b < 0.3f;
                    }),
              150)
        << "the broken propeller";
    EXPECT_LT(Count(*t, -200, -140, 150, 230, Brass), 20) << "no laurel";
    for (int x : {-84, 0, 84})
        EXPECT_FALSE(Brass(At(*t, x - 20, 98))) << "no medal at " << x;
}

TEST_F(DialogShot, TheNewPlaneDialogShowsThePlanesPictureAndName) {
    ASSERT_NE(NewPlaneDialog::Show(3), nullptr);
    Frames(5);
    auto t = Save("NewPlaneDialog");
    ASSERT_TRUE(t && t->valid());
    EXPECT_TRUE(Parchment(At(*t, 200, 120))) << "the card";
    EXPECT_GT(Count(*t, -90, 90, 64, 96, Ink), 250) << "Hornet";
    // The Hornet's yellow in its picture.
    EXPECT_GT(Count(*t, -230, -2, -70, 40,
                    [](const Color& c) { return c.r > 0.75f && c.g > 0.6f && c.b < 0.35f; }),
              150);
    EXPECT_TRUE(Brass(At(*t, 136 + 70, -50 - 12))) << "Fly it";
}

TEST_F(DialogShot, TheInfoDialogShowsItsTitleTextAndCloseButton) {
    ASSERT_NE(InfoDialog::Show("Sharpshooter", "Shoot down ten planes without a miss."), nullptr);
    Frames(5);
    auto t = Save("InfoDialog");
    ASSERT_TRUE(t && t->valid());
    EXPECT_TRUE(Parchment(At(*t, -240, 120))) << "the card";
    EXPECT_GT(Count(*t, -150, 150, 76, 108, Ink), 400) << "the title";
    EXPECT_GT(Count(*t, -230, 230, 38, 64, Ink), 200) << "the text";
    EXPECT_TRUE(Brass(At(*t, 60, -112))) << "Close";
}

} // namespace
