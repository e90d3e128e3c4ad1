// UI animations on real time (blink, alpha pulse, move), on the physics step (frames) and per
// frame (slides). Frames here are 1/60 s of real time; physics steps 0.02 s.
#include "UITestScene.h"
#include "engine/core/Time.h"
#include "text/PlaneEditor.h"
#include "ui/UIAlphaBlinkAnimation.h"
#include "ui/UIBlinkAnimation.h"
#include "ui/UIFrameAnimation.h"
#include "ui/UIMoveAnimationClip.h"
#include "ui/UIPulseAnimation.h"
#include "ui/UISlidesAnimation.h"
#include "ui/UIView.h"

namespace {

using namespace uitest;

class UIAnimationsTest : public UITestScene {
protected:
    // The children are made before the indicator because the callback fills its list from them.
    // Their order sets the numbering: state 0 is child S0, state 1 is S1 and so on.
    UIIndicator* MakeIndicator(int count) {
        GameObject* o = Make("Indicator");
        std::vector<UIElement*> states;
        for (int i = 0; i < count; ++i)
            states.push_back(Add<UIElement>(Make("S" + std::to_string(i), o)));
        return Add<UIIndicator>(o, [&](UIIndicator& ind) {
            for (UIElement* s : states)
                ind.states.emplace_back(s);
        });
    }
    // Adding 0.5 rounds to the nearest frame. 2.4 s is 144 frames, and a quotient that came out
    // just below 144 would otherwise be cut to 143.
    void FramesFor(double seconds) { Frames(static_cast<int>(seconds / frameLength + 0.5)); }
};

TEST_F(UIAnimationsTest, BlinkFlipsTwiceASecondOfRealTimeEvenWhenTheGameIsPaused) {
    UIElement* element = Add<UIElement>(Make("Element"));
    UIElement* light = Add<UIElement>(Make("Light"));
    auto* blink = Add<UIBlinkAnimation>(Make("Blink"), [&](UIBlinkAnimation& b) {
        b.element = element;
        b.highlight = light;
    });
    // The time scale is static and outlives this scene, so it has to be put back at the end. The
    // checks in between are EXPECTs, which let the test run on to that line even when one fails.
    engine::Time::setTimeScale(0);
    Frame();
    int flips = 0;
    bool last = light->show();
    for (int i = 0; i < 120; ++i) { // two seconds
        Frame();
        if (light->show() != last) ++flips;
        last = light->show();
    }
    // Two flips a second over 120 frames makes four, but the count starts one frame after the
    // blink does, so a flip near either end may fall outside the window.
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 4);
    blink->Stop();
    EXPECT_FALSE(light->show());
    engine::Time::setTimeScale(1);
}

TEST_F(UIAnimationsTest, BlinkGoesDarkWhileItsElementIsHiddenAndResumesWithIt) {
    UIElement* element = Add<UIElement>(Make("Element"));
    UIElement* light = Add<UIElement>(Make("Light"));
    Add<UIBlinkAnimation>(Make("Blink"), [&](UIBlinkAnimation& b) {
        b.element = element;
        b.highlight = light;
    });
    Frame();
    // The hide has to come while the light is lit; hiding during a dark phase would pass even if
    // nothing switched the light off.
    while (!light->show())
        Frame();
    element->setShow(false); // the screen with the button went away, the light lit
    Frame();
    EXPECT_FALSE(light->show());
    FramesFor(2);
    EXPECT_FALSE(light->show()) << "no blinking over the next screen";
    element->setShow(true);
    bool lit = false;
    // Sixty frames are one second, long enough to hold a lit half-second wherever the blink
    // resumes in its cycle.
    for (int i = 0; i < 60 && !lit; ++i) {
        Frame();
        lit = light->show();
    }
    EXPECT_TRUE(lit) << "back with its element";
}

TEST_F(UIAnimationsTest, BlinkCountsAPausedSpanAtTheNextRunningFrame) {
    UIElement* light = Add<UIElement>(Make("Light"));
    auto* blink = Add<UIBlinkAnimation>(Make("Blink"), [&](UIBlinkAnimation& b) {
        b.highlight = light;
        b.playAtStart = false;
    });
    Frame();
    blink->Play();
    blink->Pause(true);
    FramesFor(2);
    bool before = light->show();
    blink->Pause(false);
    Frame();
    // The two paused seconds bring one flip, not the four they would have held: an even number of
    // flips would leave the light as it was before.
    EXPECT_NE(light->show(), before);
}

TEST_F(UIAnimationsTest, AlphaPulseRunsBetweenMinAndMinPlusMax) {
    GameObject* o = Make("Text");
    Add<UITextRenderer>(o);
    UIText* text = Add<UIText>(o);
    auto* pulse = Add<UIAlphaBlinkAnimation>(o, [&](UIAlphaBlinkAnimation& a) {
        a.text = text;
        a.alpha = Interval(0.3f, 0.7f);
        a.speed = 1;
    });
    // Alpha climbs from 0.3 by 0.7 to 1.0 and falls back at the same rate, so at speed 1 a full
    // cycle takes 1.4 s. At 1.05 it is 0.35 past the top, 1.0 - 0.35 = 0.65, and 2.1 is 1.4 + 0.7,
    // the top again.
    struct Case {
        float t, alpha;
    } cases[] = {{0, 0.3f},      {0.35f, 0.65f}, {0.7f, 1.0f},
                 {1.05f, 0.65f}, {1.4f, 0.3f},   {2.1f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(pulse->AlphaAt(c.t), c.alpha, 1e-4f) << c.t;
    FramesFor(0.5);
    EXPECT_GT(text->alpha(), 0.3f);
    EXPECT_LT(text->alpha(), 1.0f);
    pulse->Stop();
    // Stopping leaves the text fully opaque rather than at whatever alpha the pulse had reached.
    EXPECT_FLOAT_EQ(text->alpha(), 1);
}

TEST_F(UIAnimationsTest, FramesCycleInOrderAndRestartAtZero) {
    UIIndicator* ind = MakeIndicator(4);
    auto* anim = Add<UIFrameAnimation>(Make("Frames"), [&](UIFrameAnimation& a) {
        a.indicator = ind;
        a.speed = 10; // 0.2 per 0.02 s step: a new picture every 6th step
    });
    Frame();
    anim->Play();
    std::vector<int> seen;
    for (int i = 0; i < 36; ++i) {
        // Stepped by hand, with no Frame in the loop, so the number of physics steps is exact.
        // Every sixth one is sampled: i = 5 sees picture 0, i = 11 picture 1, and i = 29 picture 0
        // again after the wrap from 3.
        anim->FixedUpdate();
        if (i % 6 == 5) seen.push_back(ind->state);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    anim->Stop();
    EXPECT_EQ(ind->state, 0);
    anim->Play();
    for (int i = 0; i < 6; ++i)
        anim->FixedUpdate();
    // The index runs one ahead of the picture: the sixth step shows 0 and moves the index on to 1.
    // A restart that kept the old position would give another number.
    EXPECT_EQ(anim->frameIndex, 1); // showed 0 first again
}

TEST_F(UIAnimationsTest, MoveJumpsAwayForTheDelayThenBack) {
    GameObject* o = Make("Moving", nullptr, {10, 20, 0});
    auto* move = Add<UIMoveAnimationClip>(o, [](UIMoveAnimationClip& m) { m.delta = {0, 50, 0}; });
    Frame();
    move->Play();
    Frame();
    EXPECT_NEAR(o->transform().position().y, 70, 1e-4f);
    // Counting the frame above, y is still 20 + 50 = 70 after 145 frames and back at 20 after 157,
    // so the return falls between those two.
    FramesFor(2.4);
    EXPECT_NEAR(o->transform().position().y, 70, 1e-4f);
    FramesFor(0.2);
    EXPECT_NEAR(o->transform().position().y, 20, 1e-4f);
    // Returning does not end the clip; it still counts as playing. Whatever point the second Play
    // has reached, Stop must leave the object at its starting height and not at an offset from it.
    EXPECT_TRUE(move->isPlaying);
    move->Play();
    Frame();
    move->Stop();
    EXPECT_NEAR(o->transform().position().y, 20, 1e-4f);
}

TEST_F(UIAnimationsTest, SlidesAdvanceOnEveryEighthFrame) {
    UIIndicator* ind = MakeIndicator(4);
    // Starting from no picture makes the first step to state 0 a visible change; from state 0 it
    // would be missed at frame 8.
    ind->SetState(-1);
    Add<UISlidesAnimation>(Make("Slides"), [&](UISlidesAnimation& s) {
        s.indicator = ind;
        s.playAtStart = true;
    });
    std::vector<int> changes; // frame numbers at which the state changed
    std::vector<int> states;
    int last = ind->state;
    for (int f = 1; f <= 40; ++f) {
        Frame();
        if (ind->state != last) {
            changes.push_back(f);
            states.push_back(ind->state);
            last = ind->state;
        }
    }
    // Start and the first update share frame 1, so frame 8 holds the eighth step.
    EXPECT_EQ(changes, (std::vector<int>{8, 16, 24, 32, 40}));
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 0}));
}

} // namespace

namespace {

class UIPulseTest : public uitest::UITestScene {};

TEST_F(UIPulseTest, ThePictureSwellsAndFadesWhilePlayingAndIsClearWhenStopped) {
    engine::GameObject* o = Make("Glow");
    auto* editor = o->AddComponent<PlaneEditor>();
    auto* view = o->AddComponent<UIView>();
    auto* pulse = Add<UIPulseAnimation>(Make("Pulse"), [&](UIPulseAnimation& p) {
        p.view = view;
        // At 60 frames a second one period is 30 frames: alpha is 0 at the start, 0.8 at frame 15
        // and 0 again at frame 30.
        p.period = 0.5f;
        p.maxAlpha = 0.8f;
    });
    Frame();
    EXPECT_FLOAT_EQ(editor->alpha(), 0) << "clear until played";
    pulse->Play();
    engine::Time::setTimeScale(0); // a paused game still sees its alarm
    Frames(15);                    // a quarter of a second: the top of the swell
    EXPECT_NEAR(editor->alpha(), 0.8f, 0.01f);
    Frames(15);
    EXPECT_NEAR(editor->alpha(), 0, 0.01f);
    // Five frames into the second swell the alpha is already well above 0.1, while a restart would
    // have put it back near 0.
    Frames(5);
    pulse->Play(); // playing again does not restart the swell
    EXPECT_GT(editor->alpha(), 0.1f);
    pulse->Stop();
    // Read with no frame in between, so Stop itself has to clear the picture.
    EXPECT_FLOAT_EQ(editor->alpha(), 0);
    EXPECT_FALSE(pulse->isPlaying);
    engine::Time::setTimeScale(1);
}

} // namespace
