// Control schemes: held buttons and tilt turned into the plane's commands, which buttons each
// scheme enables, and which scheme the controller puts on a new plane.
#include "FakePlane.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "player/Accelerometer.h"
#include "player/ControlButtons.h"
#include "player/PlayerAccelerometerControl.h"
#include "player/PlayerControlController.h"
#include "player/PlayerJoystickControl.h"
#include "player/TiltInput.h"
#include "sound/SoundManager.h"

using engine::Vec3;

namespace {

class ControlSchemesTest : public PlaneFixture {
protected:
    void SetUp() override {
        TiltInput::Set({-0.7f, 0, -0.7f}, true);
        buttons = Make("HUD")->AddComponent<ControlButtons>();
        engine::GameObject* o = Make("Controls");
        controller = o->AddComponent<PlayerControlController>();
        joystick = Make("Buttons", o)->AddComponent<PlayerJoystickControl>();
        tilt = Make("Tilt", o)->AddComponent<PlayerAccelerometerControl>();
        accelerometer = Make("Accelerometer", o)->AddComponent<Accelerometer>();
        tilt->accelerometer = accelerometer;
        controller->playerControls = {joystick, tilt};
        plane = LivePlane();
        Frames(1);
    }
    void TearDown() override { TiltInput::UseDevice(); }

    // Which of climb, dive, fire, bomb are enabled, as "1101".
    std::string Enabled() const {
        std::string s;
        for (const ControlButtons::Button* b :
             {&buttons->upButton, &buttons->downButton, &buttons->fireButton, &buttons->bombButton})
            s += b->disable() ? '0' : '1';
        return s;
    }

    ControlButtons* buttons = nullptr;
    PlayerControlController* controller = nullptr;
    PlayerJoystickControl* joystick = nullptr;
    PlayerAccelerometerControl* tilt = nullptr;
    Accelerometer* accelerometer = nullptr;
    FakePlane* plane = nullptr;
};

TEST_F(ControlSchemesTest, HeldButtonsSteerFireAndBomb) {
    PlayerControlController::setPlayerControlType(0);
    controller->OnUnitSet(plane);
    buttons->upButton.Press();
    buttons->upButton.Press();
    buttons->upButton.Release();
    buttons->downButton.Press();
    buttons->upButton.Press(); // both held: the later report of the frame wins
    buttons->downButton.Release();
    EXPECT_EQ(
        plane->moves,
        (std::vector<Vec3>{{0, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}}));
    buttons->fireButton.Press();
    buttons->fireButton.Press();
    buttons->bombButton.Click();
    EXPECT_EQ(plane->fires, 2);
    EXPECT_EQ(plane->bombs, 1);
}

// Every fire report while the gun is too hot asks the sound manager for the overheat sound,
// unforced: it plays out before the next report starts it again.
TEST_F(ControlSchemesTest, OverheatSoundOnFireReportsWhileTheGunIsTooHot) {
    auto hiss = std::make_shared<engine::AudioClip>(1, 8000, std::vector<int16_t>(800, 0));
    engine::GameObject* o = Make("Sound");
    o->SetActive(false);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sound = o->AddComponent<SoundManager>();
    sound->audioSource = source;
    sound->overheat = hiss;
    o->SetActive(true);
    auto& device = static_cast<engine::NullAudioDevice&>(rt.Service<engine::AudioWorld>().device());
    PlayerControlController::setPlayerControlType(0);
    controller->OnUnitSet(plane);

    plane->overheat = 1;
    buttons->fireButton.Press();
    EXPECT_EQ(device.starts(), 0u); // only above 1
    plane->overheat = 1.2f;
    buttons->fireButton.Press();
    buttons->fireButton.Press();
    EXPECT_EQ(device.starts(), 1u); // the second report waits for the hiss playing
    ASSERT_NE(device.Find(source->voice()), nullptr);
    EXPECT_EQ(device.Find(source->voice())->clip, hiss);
    rt.Service<engine::AudioWorld>().Update(0.2); // the 0.1 s hiss is over
    buttons->fireButton.Press();
    EXPECT_EQ(device.starts(), 2u);
    EXPECT_EQ(plane->fires, 4); // the plane itself refuses to fire while overheated
}

TEST_F(ControlSchemesTest, TiltSteersWithSensitivityAndClamps) {
    struct Case {
        float deviation; // smoothed y deviation, g
        float sensitivity;
        float command; // y of the Move command
    };
    const Case cases[] = {
        {0.5f, 0.06f, -0.03f}, {-0.5f, 0.06f, 0.03f}, {0.001f, 0.06f, -0.00006f},
        {0, 0.06f, 0},         {30, 0.06f, -1},       {-30, 0.06f, 1},
    };
    PlayerControlController::setPlayerControlType(1);
    controller->OnUnitSet(plane);
    for (const Case& c : cases) {
        // With the newest sample weighted fully, one filter step sets the deviation exactly.
        accelerometer->filterRatio = 1;
        accelerometer->ApplyFilter(Vec3(0, c.deviation, 0));
        tilt->sensitivity = c.sensitivity;
        plane->moves.clear();
        tilt->Update();
        ASSERT_EQ(plane->moves.size(), 1u);
        EXPECT_NEAR(plane->moves[0].y, c.command, 1e-6) << c.deviation;
        EXPECT_EQ(plane->moves[0].x, 0);
        EXPECT_EQ(plane->moves[0].z, 0);
    }
}

TEST_F(ControlSchemesTest, AccelerometerSmoothsTheDeviationFromTheNeutralPosture) {
    TiltInput::Set({-0.7f, -0.5f, -0.7f}, true); // tilted: 0.5 g off neutral on y
    accelerometer->filterRatio = 0.4f;
    Frames(1); // enabled since the fixture: one smoothing step from the deviation at start
    EXPECT_NEAR(accelerometer->acceleration().y, 0.5f * 0.4f, 1e-6);
    Frames(1);
    EXPECT_NEAR(accelerometer->acceleration().y, 0.2f + (0.5f - 0.2f) * 0.4f, 1e-6);
    EXPECT_NEAR(accelerometer->acceleration().x, 0, 1e-6);
}

TEST_F(ControlSchemesTest, TiltSchemeFiresAndBombsButLeavesClimbAndDiveAlone) {
    PlayerControlController::setPlayerControlType(1);
    controller->OnUnitSet(plane);
    EXPECT_EQ(Enabled(), "0011");
    EXPECT_TRUE(accelerometer->enabled());
    buttons->fireButton.Press();
    buttons->bombButton.Click();
    buttons->upButton.Press(); // disabled: reports nothing
    EXPECT_EQ(plane->fires, 1);
    EXPECT_EQ(plane->bombs, 1);
    for (const Vec3& m : plane->moves)
        EXPECT_NE(m.y, 1); // only tilt commands
}

TEST_F(ControlSchemesTest, ButtonsFollowTheSchemeAndGoOffWithThePlane) {
    struct Case {
        int stored;
        bool tiltSource;
        const char* enabled;
        bool accelerometerOn;
    };
    const Case cases[] = {
        {0, true, "1111", false},
        {1, true, "0011", true},
        // a stored number outside the list uses scheme 0
        {5, true, "1111", false},
        {-1, true, "1111", false},
        // tilt chosen on a desktop without sensor or controller: the button scheme
        {1, false, "1111", false},
    };
    for (const Case& c : cases) {
        TiltInput::Set(Vec3(0), c.tiltSource);
        PlayerControlController::setPlayerControlType(c.stored);
        controller->OnUnitSet(plane);
        EXPECT_EQ(Enabled(), c.enabled) << "stored " << c.stored;
        EXPECT_EQ(accelerometer->enabled(), c.accelerometerOn) << "stored " << c.stored;
        controller->OnUnitSet(nullptr);
        EXPECT_EQ(Enabled(), "0000");
        EXPECT_FALSE(accelerometer->enabled());
        plane->moves.clear();
        buttons->upButton.Press();
        tilt->Update();
        EXPECT_TRUE(plane->moves.empty()) << "a released scheme steers nothing";
    }
}

TEST_F(ControlSchemesTest, SchemeIndexFallsBackWithTheListOrder) {
    controller->playerControls = {tilt, joystick}; // tilt as scheme 0
    TiltInput::Set(Vec3(0), false);
    EXPECT_EQ(controller->SchemeIndex(0), 1);
    EXPECT_EQ(controller->SchemeIndex(9), 1);
    TiltInput::Set(Vec3(0), true);
    EXPECT_EQ(controller->SchemeIndex(0), 0);
    EXPECT_EQ(controller->SchemeIndex(9), 0);
    controller->playerControls.clear();
    EXPECT_EQ(controller->SchemeIndex(0), -1);
    controller->OnUnitSet(plane); // an empty list (a data error) changes nothing
    EXPECT_EQ(Problems(*controller).size(), 1u);
}

} // namespace
