// The menu's scene buttons.
#include "screens/SceneButton.h"

#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

class SceneButtonTest : public RuntimeFixture {};

TEST_F(SceneButtonTest, AClickOpensTheNamedSceneAtTheFrameEnd) {
    rt.buildList = {"Menu", "Dogfight"};
    std::vector<std::string> built;
    // This builder makes no objects and only notes the names it is asked for, so the button is
    // made by hand once Menu has loaded.
    rt.SetSceneBuilder([&](const std::string& name, engine::Runtime&) {
        built.push_back(name);
        return true;
    });
    rt.LoadFirstScene("Menu");
    engine::GameObject* o = rt.CreateObject("Button");
    auto* button = o->AddComponent<UIButton>();
    auto* sceneButton = o->AddComponent<SceneButton>();
    sceneButton->button = button;
    sceneButton->scene = "Dogfight";
    Frame(); // Start subscribes
    button->onClicked.Raise(button);
    EXPECT_TRUE(rt.sceneLoadPending());
    EXPECT_EQ(rt.activeScene().name, "Menu"); // the calling scene runs on until the frame's end
    // The pending load is carried out as this frame ends, so the builder has by then run twice:
    // first for Menu, then for Dogfight.
    Frame();
    EXPECT_EQ(rt.activeScene().name, "Dogfight");
    EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Dogfight"}));
}

} // namespace
