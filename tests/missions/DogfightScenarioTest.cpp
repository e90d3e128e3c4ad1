// The Dogfight scene's own course: Escape leaves for the menu.
#include "missions/DogfightScenario.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/core/RuntimeHooks.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

TEST(DogfightScenarioTest, EscapeReleasedGoesBackToTheMainMenu) {
    engine::Runtime rt;
    rt.buildList = {"Dogfight", "MainMenu"};
    rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
    rt.LoadFirstScene("Dogfight");
    engine::RuntimeHooks::Add(rt, engine::RuntimeHooks::Hook::Input, [] { engine::Input::state().BeginFrame(); });
    rt.CreateObject("Scenario")->AddComponent<DogfightScenario>();
    rt.Frame(0);

    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = engine::KeyCode::Escape;
    engine::Input::state().Push(down);
    rt.Frame(0.02);
    EXPECT_EQ(rt.activeScene().name, "Dogfight"); // armed on the press, acts on the release

    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    engine::Input::state().Push(up);
    rt.Frame(0.04);
    EXPECT_EQ(rt.activeScene().name, "MainMenu");
    engine::Input::state() = engine::InputState{};
}

} // namespace
