// The Dogfight scene's own course: Escape leaves for the menu.
#include "missions/DogfightScenario.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

class DogfightScenarioTest : public RuntimeFixture {};

TEST_F(DogfightScenarioTest, EscapeReleasedGoesBackToTheMainMenu) {
    rt.buildList = {"Dogfight", "MainMenu"};
    rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
    rt.LoadFirstScene("Dogfight");
    rt.CreateObject("Scenario")->AddComponent<DogfightScenario>();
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

} // namespace
