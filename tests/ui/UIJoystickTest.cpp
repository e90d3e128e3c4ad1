// Joystick: offsets from a fixed or dynamic centre in local units, hiding while held, and the
// moving view's stick that follows the offset within its radius.
#include "ui/UIJoystick.h"

#include "UITestScene.h"
#include "support/Matchers.h"
#include "ui/UIJoystickViewMove.h"

namespace {

using skyreel_test::VecNear;

using namespace uitest;

// Feeds synthetic touches straight to a joystick's SetEvent, without the manager's routing or hit
// test, and compares the offsets it reports with where the view's base and stick end up.
// MakeJoystick builds the pair and records the points of the three events in began, moved and
// ended. The stick glides over fixed steps, so tests that check its resting place call Settle
// first, while the base and the view's direction are checked at once.
class UIJoystickTest : public UITestScene {
protected:
    // A joystick at world (200, 100) with a moving view: view > Base > Stick.
    UIJoystick* MakeJoystick(bool dynamic, float radius = 50) {
        GameObject* o = Make("Joystick", &manager->gameObject(), {200, 100, 0});
        GameObject* v = Make("View", o);
        base = Add<UIView>(Make("Base", v, {5, 5, 0}));
        stick = Add<UIView>(Make("Stick", &base->gameObject()));
        view = Add<UIJoystickViewMove>(v, [&](UIJoystickViewMove& m) {
            m.background = base;
            m.stick = stick;
            m.radius = radius;
        });
        auto* j = Add<UIJoystick>(o, [&](UIJoystick& j) {
            j.size = {300, 300};
            j.dynamic = dynamic;
            j.view = view;
        });
        j->onTouchBegan.Subscribe(nullptr, 1, [this](UIJoystick*, Vec2 p) { began.push_back(p); });
        j->onTouchMoved.Subscribe(nullptr, 2, [this](UIJoystick*, Vec2 p) { moved.push_back(p); });
        j->onTouchEnded.Subscribe(nullptr, 3, [this](UIJoystick*, Vec2 p) { ended.push_back(p); });
        Frame(); // starts the view: it remembers the base's place
        return j;
    }
    // A touch at a point of the joystick's local space.
    void Touch(UIJoystick* j, TouchPhase phase, Vec2 local) {
        // The offset is added in world units without the joystick's scale, so it equals a local
        // offset only while that scale is 1.
        j->SetEvent(At(0, phase, Vec2(j->position()) + local));
    }
    void Settle() {
        // 120 frames of 1/60 s are 2 s, about 100 fixed steps. Each step leaves four fifths of the
        // distance, so what remains is far below the 1e-3 tolerance.
        for (int i = 0; i < 120; ++i)
            Frame();
    }
    UIView *base = nullptr, *stick = nullptr;
    UIJoystickViewMove* view = nullptr;
    std::vector<Vec2> began, moved, ended;
};

TEST_F(UIJoystickTest, FixedCentreReportsRawOffsetsWhileTheStickStaysInItsRadius) {
    UIJoystick* j = MakeJoystick(false);
    Touch(j, TouchPhase::Began, {30, 40});
    ASSERT_EQ(began.size(), 1u);
    EXPECT_THAT(began[0], VecNear(Vec2(30, 40), 1e-3f));
    Settle();
    EXPECT_THAT(Vec2(stick->localPosition()), VecNear(Vec2(30, 40), 1e-3f));
    Touch(j, TouchPhase::Moved, {60, 80});
    ASSERT_EQ(moved.size(), 1u);
    // The event keeps the full offset; only the stick is limited, to (60, 80) × 50/100 = (30, 40).
    EXPECT_THAT(moved[0], VecNear(Vec2(60, 80), 1e-3f));
    Settle();
    EXPECT_THAT(Vec2(stick->localPosition()),
                VecNear(Vec2(30, 40), 1e-3f)); // length 100 clamped to 50
    Touch(j, TouchPhase::Ended, {60, 80});
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_THAT(ended[0], VecNear(Vec2(60, 80), 1e-3f));
    Settle();
    EXPECT_THAT(Vec2(stick->localPosition()), VecNear(Vec2(0, 0), 1e-3f)); // glides back
}

TEST_F(UIJoystickTest, DynamicCentreIsWhereTheTouchBegan) {
    UIJoystick* j = MakeJoystick(true);
    Touch(j, TouchPhase::Began, {100, 0});
    // The first event is still measured from the joystick's own centre. Later ones are measured
    // from the touch's start, so a move to 110 reports 110 - 100 = 10.
    EXPECT_THAT(began.at(0), VecNear(Vec2(100, 0), 1e-3f));
    EXPECT_THAT(Vec2(base->localPosition()), VecNear(Vec2(100, 0), 1e-3f));
    EXPECT_THAT(Vec2(view->direction), VecNear(Vec2(0, 0), 1e-3f));
    Touch(j, TouchPhase::Moved, {110, 0});
    EXPECT_THAT(moved.at(0), VecNear(Vec2(10, 0), 1e-3f));
    Touch(j, TouchPhase::Ended, {110, 0});
    EXPECT_THAT(ended.at(0), VecNear(Vec2(10, 0), 1e-3f));
    EXPECT_THAT(Vec2(base->localPosition()),
                VecNear(Vec2(5, 5), 1e-3f)); // back to where it started
}

TEST_F(UIJoystickTest, HidingWhileHeldEndsTheDragOnceWithZero) {
    UIJoystick* j = MakeJoystick(false);
    Touch(j, TouchPhase::Began, {20, 0});
    j->setShow(false);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_THAT(ended[0], VecNear(Vec2(0, 0), 1e-3f));
    EXPECT_THAT(Vec2(view->direction), VecNear(Vec2(0, 0), 1e-3f));
    // The finger is still down after the hide, so its remaining phases arrive but must raise
    // nothing more.
    Touch(j, TouchPhase::Ended, {20, 0});
    Touch(j, TouchPhase::Moved, {30, 0});
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(j->Contains(At(0, TouchPhase::Began, Vec2(j->position())).ray));
}

TEST_F(UIJoystickTest, ScaledJoystickReportsLocalUnits) {
    UIJoystick* j = MakeJoystick(false);
    j->setScale({2, 2, 1});
    // The scale of 2 halves it: 40 / 2 = 20 and -20 / 2 = -10.
    Touch(j, TouchPhase::Began, {40, -20}); // world offset
    EXPECT_THAT(began.at(0), VecNear(Vec2(20, -10), 1e-3f));
}

TEST_F(UIJoystickTest, StickFollowsAtTheSmoothRatePerStep) {
    MakeJoystick(false);
    // 40 is inside the radius of 50, so the target is not clamped.
    view->UpdateStickLocation({0, 40, 0});
    // One step of 0.02 s × smooth 10 covers a fifth of the way.
    Vec3 before = stick->localPosition();
    // Called directly rather than through Frame, so that exactly one step runs.
    view->FixedUpdate();
    EXPECT_NEAR(stick->localPosition().y - before.y, (40 - before.y) * 0.2f, 1e-3f);
}

} // namespace
