// Floating messages: taken from the pool, fading out linearly while drifting, then given back;
// dropped silently in a scene without a messenger.
#include "text/GameMessage.h"

#include "core/SceneResources.h"
#include "support/RuntimeFixture.h"
#include "text/GameMessenger.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class GameMessageTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // Messages go back to this pool; the first test looks them up in it by the template's
        // name.
        pool = Make("Pool")->AddComponent<SceneResources>();
        Frames(1); // the first frame counts no time
    }
    // A template "<name>" {text}, with a message living `time` seconds and drifting by force.
    GameMessage* MakeTemplate(const std::string& name, float time, Vec3 force) {
        GameObject* root = rt.CreateTemplateObject(name);
        GameObject* text = rt.CreateTemplateObject("Text");
        text->transform().SetParent(&root->transform(), false);
        auto* m = root->AddComponent<GameMessage>();
        text->AddComponent<UITextRenderer>();
        m->textView = text->AddComponent<UIText>();
        m->time = time;
        m->force = force;
        return m;
    }
    SceneResources* pool = nullptr;
};

TEST_F(GameMessageTest, FadesLinearlyWhileDriftingThenGoesBackToThePool) {
    GameMessage* original = MakeTemplate("Note", 2, {0, 1, 0});
    GameMessage* m = original->Instantiate({0, 0, 5});
    ASSERT_NE(m, original);
    m->setText("Reloaded");
    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(m->textView->text(), "Reloaded");
    // 1 s of the 2 s life: alpha is half gone, and a force of 1 along y has moved the message 1
    // unit. Steps of 0.25 s stay below the third-of-a-second cap, so they count in full.
    Frames(4, 0.25);
    EXPECT_NEAR(m->textView->alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(m->position().y, 1, 1e-5f);
    EXPECT_NEAR(m->position().z, 5, 1e-5f);
    // 1.75 s in all, so the message is still showing; the single frame after it reaches 2 s and
    // puts it away.
    Frames(3, 0.25);
    EXPECT_TRUE(m->gameObject().activeSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(m->gameObject().activeSelf());
    ASSERT_EQ(pool->resources["Note"].size(), 1u);
    // Reused: restarted at full time by enabling.
    GameMessage* again = original->Instantiate({0, 0, 0});
    // The same pointer shows that the pooled message was taken again, not a second copy made.
    EXPECT_EQ(again, m);
    EXPECT_FLOAT_EQ(again->remaining(), 2);
}

TEST_F(GameMessageTest, MessengerPlacesWorldAndHudMessagesFromTheirTemplates) {
    GameObject* holder = Make("Messenger");
    // The z of -3 is there to be found again: a HUD message gets x and y from its Vec2 and z from
    // the messenger, hence (10, 20, -3) below. A world message keeps the position it was given.
    holder->transform().setPosition({0, 0, -3});
    auto* messenger = holder->AddComponent<GameMessenger>();
    messenger->gameMessage = MakeTemplate("WorldNote", 1, {});
    messenger->hudMessage = MakeTemplate("HudNote", 1, {});
    GameMessenger::Message("Restore Kit", Vec3(0, 4, 9));
    GameMessenger::Message("Mission completed", engine::Vec2(10, 20));
    // Finds the message made from the template, not the template itself, which Find does not
    // return: the last test has a template of this name and still expects null.
    GameObject* world = rt.Find("WorldNote");
    GameObject* hud = rt.Find("HudNote");
    ASSERT_NE(world, nullptr);
    ASSERT_NE(hud, nullptr);
    // No frame has run since the messages were sent, so text and place are checked as the
    // messenger set them, before any fading.
    EXPECT_EQ(world->GetComponent<GameMessage>()->textView->text(), "Restore Kit");
    EXPECT_NEAR(glm::distance(world->transform().position(), Vec3(0, 4, 9)), 0, 1e-5f);
    EXPECT_EQ(hud->GetComponent<GameMessage>()->textView->text(), "Mission completed");
    EXPECT_NEAR(glm::distance(hud->transform().position(), Vec3(10, 20, -3)), 0, 1e-5f);
}

TEST_F(GameMessageTest, WithoutAMessengerMessagesAreDropped) {
    GameObject* holder = Make("Messenger");
    auto* messenger = holder->AddComponent<GameMessenger>();
    messenger->gameMessage = MakeTemplate("WorldNote", 1, {});
    // Shows that the messenger was registered first, so the null after its destruction means it
    // was cleared.
    ASSERT_EQ(GameMessenger::gameMessenger(), messenger);
    rt.Destroy(holder);
    // Lets the destruction take effect before the messenger is looked up again.
    Frames(1);
    EXPECT_EQ(GameMessenger::gameMessenger(), nullptr);
    // Both overloads must return quietly with no messenger to ask; the template still exists, so a
    // message made by mistake would be found below.
    GameMessenger::Message("lost", Vec3(0, 0, 0));
    GameMessenger::Message("lost", engine::Vec2(0, 0));
    EXPECT_EQ(rt.Find("WorldNote"), nullptr);
}

} // namespace
