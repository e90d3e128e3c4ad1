// The game flow: persisted flags over the store, scene changes, the start-up order, and the
// two configuration behaviours.
#include "core/Game.h"

#include "core/Boot.h"
#include "core/PlatformUIConfigure.h"
#include "core/QualityConfigure.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenu.h"
#include "screens/PlayerProfileEditor.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Exercises the static game settings against the key-value store, and scene requests against a
// builder that only records the names it is given. The flag tests write the store directly and
// read through the accessors, or the other way round. The start-up and scene tests make a request,
// run one frame and then compare the recorded names. Volume, time scale, screen size and frame
// rate are reached through static calls, so tests that change them put them back or set what they
// need first.
class GameTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt.SetSceneBuilder([this](const std::string& name, engine::Runtime&) {
            loaded.push_back(name);
            return true;
        });
    }
    std::vector<std::string> loaded;
};

TEST_F(GameTest, FreshInstallHasSoundOnDebugOffAndNoPlayTime) {
    EXPECT_TRUE(PlayerProfileEditor::sound());
    EXPECT_FALSE(Game::debugMode());
    EXPECT_FLOAT_EQ(Game::time(), 0);
    EXPECT_FALSE(MainMenu::showCampaignAtStart());
    EXPECT_FALSE(store().HasKey(Game::DEBUG_KEY)); // reading writes nothing
}

TEST_F(GameTest, FlagsReadTrueOnlyAboveZeroExceptThatMissingSoundIsOn) {
    struct Case {
        int stored;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{2, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        store().SetInt(Game::DEBUG_KEY, c.stored);
        // Both keys get the same value, so the flags differ only in their default: a stored 0 or
        // -1 turns sound off, a missing key does not.
        store().SetInt(PlayerProfileEditor::SOUND_KEY, c.stored);
        EXPECT_EQ(Game::debugMode(), c.expected);
        EXPECT_EQ(PlayerProfileEditor::sound(), c.expected);
    }
    // A flag stored with another type reads as its default.
    store().SetFloat(Game::DEBUG_KEY, 1.0f);
    EXPECT_FALSE(Game::debugMode());
}

TEST_F(GameTest, WritersStoreOneOrZero) {
    Game::setDebugMode(true);
    // The fallback of -9 is a value no setter writes, so a missing write cannot pass for a stored
    // 0 or 1.
    EXPECT_EQ(store().GetInt(Game::DEBUG_KEY, -9), 1);
    Game::setDebugMode(false);
    EXPECT_EQ(store().GetInt(Game::DEBUG_KEY, -9), 0);
    PlayerProfileEditor::setSound(false);
    EXPECT_EQ(store().GetInt(PlayerProfileEditor::SOUND_KEY, -9), 0);
    EXPECT_FALSE(PlayerProfileEditor::sound());
    Game::setTime(12.5f);
    EXPECT_FLOAT_EQ(store().GetFloat(Game::TIME_KEY), 12.5f);
    EXPECT_FLOAT_EQ(Game::time(), 12.5f);
}

TEST_F(GameTest, CorruptPlayTimeReadsAsZeroAndIsLeftForTheNextWrite) {
    // A sign check alone is not enough: infinity is above zero, and NaN fails every ordered
    // comparison.
    for (float bad : {std::nanf(""), -4.0f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        store().SetFloat(Game::TIME_KEY, bad);
        EXPECT_FLOAT_EQ(Game::time(), 0);
        EXPECT_TRUE(store().HasKey(Game::TIME_KEY));
    }
}

TEST_F(GameTest, PauseSetsTheTimeScaleAndSoundTheMasterVolume) {
    Game::setPause(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Game::setPause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Game::setSound(false);
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0);
    Game::setSound(true);
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1);
}

// Logs each write with the volume and scene request in force at that moment.
class OrderStore : public engine::MemoryStore {
public:
    // Keeps references only, so no write may arrive after the log or the runtime is gone.
    OrderStore(std::vector<std::string>& log, engine::Runtime& rt) : log_(log), rt_(rt) {}
    void SetInt(const std::string& key, int value) override {
        // Logged before the value is stored, so the entry shows what the caller had already done
        // by then. The cast is enough for a volume of 0 or 1.
        log_.push_back(key + "=" + std::to_string(value) + " volume=" +
                       std::to_string(static_cast<int>(engine::Audio::masterVolume())) +
                       (rt_.sceneLoadPending() ? " pending" : ""));
        MemoryStore::SetInt(key, value);
    }

private:
    std::vector<std::string>& log_;
    engine::Runtime& rt_;
};

TEST_F(GameTest, BootAppliesVolumeThenDebugFlagThenLoadsTheMainMenu) {
    std::vector<std::string> log;
    auto orderStore = std::make_unique<OrderStore>(log, rt);
    // The qualified call bypasses the override, so seeding the sound setting leaves no entry in
    // the log.
    orderStore->MemoryStore::SetInt(PlayerProfileEditor::SOUND_KEY, 0);
    engine::SetStore(std::move(orderStore));
    auto* boot = Make("Boot")->AddComponent<Boot>();
    // Set after the component is added, so the expected 1 also proves that Boot reads the field
    // later than its creation.
    boot->debugMode = true;
    Frames(1);
    // Volume 0 proves that the saved sound setting was applied before the flag was written, and
    // the absent "pending" that no scene had been requested yet. A single entry also rules out any
    // other integer write during start-up.
    EXPECT_EQ(log, (std::vector<std::string>{"DebugMode=1 volume=0"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(rt.activeScene().name, "MainMenu");
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0);
}

TEST_F(GameTest, EveryStartRewritesTheDebugFlagFromBootsField) {
    // The saved 1 is there to be overridden: the field's false wins, and the key stays in the
    // store.
    store().SetInt(Game::DEBUG_KEY, 1);
    Make("Boot")->AddComponent<Boot>(); // debugMode false
    Frames(1);
    EXPECT_TRUE(store().HasKey(Game::DEBUG_KEY));
    EXPECT_FALSE(Game::debugMode());
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1); // missing sound key: on
}

TEST_F(GameTest, LoadCampaignScreenSetsTheMenuFlagAndShowsTheLoadingScreen) {
    engine::GameObject* o = Make("Loading");
    o->setTag(LoadingScreen::TAG);
    auto* screen = o->AddComponent<LoadingScreen>();
    Game::LoadCampaignScreen();
    EXPECT_EQ(store().GetInt(MainMenu::SHOW_CAMPAIGN_KEY), 1);
    EXPECT_TRUE(MainMenu::showCampaignAtStart());
    // Checked before a frame runs, so the call itself has to start the animation.
    EXPECT_TRUE(screen->animate);
    Frames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(GameTest, SceneChangesProceedWithoutALoadingScreen) {
    Game::LoadLevel("Campaign");
    Frames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Campaign"}));
}

TEST_F(GameTest, RestartLevelReloadsTheActiveSceneByName) {
    // Makes "Campaign" the active scene and records it once; the restart takes its name from
    // there, which gives the second entry.
    rt.LoadFirstScene("Campaign");
    Frames(1);
    Game::RestartLevel();
    Frames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Campaign", "Campaign"}));
    EXPECT_EQ(rt.activeScene().name, "Campaign");
}

class PlatformUIConfigureTest : public RuntimeFixture {
protected:
    // The screen size outlasts the runtime, so a fixed one is set again. A destructor does this
    // even when a test ends early.
    ~PlatformUIConfigureTest() override { engine::Screen::Configure(1136, 640, 96); }
};

TEST_F(PlatformUIConfigureTest, SizesTheUICameraToHalfTheNarrowedHeightWithinItsRange) {
    // Width is narrowed to 1136 with the aspect kept, then half the height is held within 320 to
    // 384. 2048 x 1536 narrows to 1136 x 852, whose half, 426, drops to 384; 1136 x 700 gives 350,
    // which is inside the range.
    struct Case {
        int width, height;
        float expected;
    };
    // 2272 x 1280 narrows to 1136 x 640; 800 x 480 gives 240, raised to the minimum.
    for (Case c : {Case{2272, 1280, 320}, Case{1024, 768, 384}, Case{1136, 640, 320},
                   Case{800, 480, 320}, Case{1136, 700, 350}, Case{2048, 1536, 384}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::Configure(c.width, c.height, 96);
        // The size is expected with no frame run, so it is worked out while the component is being
        // added, and the screen must be configured before that.
        auto* ui = Make("UI")->AddComponent<PlatformUIConfigure>();
        EXPECT_FLOAT_EQ(ui->orthographicSize, c.expected);
    }
}

TEST_F(PlatformUIConfigureTest, WiderThanMaxWidthKeepsTheAspect) {
    // 1420 x 640 wider than 1136: h = 1136 / (1420 / 640) = 512, half 256 -> clamped to 320;
    // with a range reaching down, the narrowed height shows.
    EXPECT_FLOAT_EQ(PlatformUIConfigure::OrthographicSizeFor(1420, 640, {0, 1000}, 1136), 256);
    EXPECT_FLOAT_EQ(PlatformUIConfigure::OrthographicSizeFor(1420, 640, {320, 384}, 1136), 320);
}

TEST_F(PlatformUIConfigureTest, TheUICameraReceivesTheSize) {
    engine::Screen::Configure(1024, 768, 96);
    auto* camera = Make("UICamera")->AddComponent<engine::Camera>();
    engine::GameObject* o = Make("UI");
    o->SetActive(false); // created at the first activation, once the reference is set
    auto* ui = o->AddComponent<PlatformUIConfigure>();
    ui->uiCamera = camera;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 384);
}

class QualityConfigureTest : public RuntimeFixture {};

TEST_F(QualityConfigureTest, AppliesFrameRateAndQualityWhenCreated) {
    auto* q = rt.CreateObject("Quality");
    q->AddComponent<QualityConfigure>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Application::qualityLevel(), 6);
    // Both settings are application-wide and would reach later tests. EXPECT checks do not end the
    // test, so the reset runs even if one fails.
    engine::Application::ResetForTests();
}

} // namespace
