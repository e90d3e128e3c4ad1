// The menu's scene buttons.
#include "screens/SceneButton.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneButtonTest, AClickOpensTheNamedSceneAtTheFrameEnd) {
    engine::Runtime rt;
    rt.buildList = {"Menu", "Dogfight"};
    std::vector<std::string> built;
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
    rt.Frame(0); // Start subscribes
    button->onClicked.Raise(button);
    EXPECT_TRUE(rt.sceneLoadPending());
    EXPECT_EQ(rt.activeScene().name, "Menu"); // the calling scene runs on until the frame's end
    rt.Frame(0.02);
    EXPECT_EQ(rt.activeScene().name, "Dogfight");
    EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Dogfight"}));
}

} // namespace
