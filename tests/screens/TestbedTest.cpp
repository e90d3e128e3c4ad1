// The test scenes' own pieces: the back key leads to the main menu; the Battlefield's course
// brings the plane in at the first step and gives it back after a loss.
#include "../player/FakePlane.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "player/Player.h"
#include "screens/testbed/TestbedCourse.h"
#include "screens/testbed/TestbedExit.h"
#include "spawning/SpawnPoint.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

class TestbedTest : public PlaneFixture {};

TEST_F(TestbedTest, BackKeyReleasedGoesBackToTheMainMenu) {
    rt.buildList = {"Dogfight", "MainMenu"};
    rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
    rt.LoadFirstScene("Dogfight");
    rt.CreateObject("Exit")->AddComponent<TestbedExit>();
    Frame();

    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = engine::KeyCode::Escape;
    engine::Input::state().Push(down);
    Frame();
    EXPECT_EQ(rt.activeScene().name, "Dogfight"); // armed on the press, acts on the release

    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    engine::Input::state().Push(up);
    Frame();
    EXPECT_EQ(rt.activeScene().name, "MainMenu");
}

TEST_F(TestbedTest, CourseBringsThePlaneInAndBackAfterALoss) {
    auto* player = Make("Player")->AddComponent<Player>();
    auto* spawner = Make("PlayerSpawner")->AddComponent<PlayerSpawner>();
    spawner->prefabs = {PlaneTemplate("Kestrel")};
    spawner->spawnArea = Make("Start")->AddComponent<SpawnPoint>();
    auto* course = Make("Course")->AddComponent<TestbedCourse>();
    course->player = player;
    course->playerSpawner = spawner;
    course->respawnDelay = 1;
    Warm();
    Frame();
    ASSERT_NE(player->plane.get(), nullptr) << "at the first physics step";
    static_cast<FakePlane*>(player->plane.get())->Destroy();
    Frames(45);
    EXPECT_EQ(player->plane.get(), nullptr);
    Frames(10);
    EXPECT_NE(player->plane.get(), nullptr) << "a second after the loss";
}

} // namespace
