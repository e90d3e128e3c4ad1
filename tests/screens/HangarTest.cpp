// The hangar's moving parts: the anchor gliding between plane models, the drag that spins the
// model on show, its idle bob and sway, the fly-in, and the control-scheme switch.
#include "player/PlayerControlController.h"
#include "screens/PlaneModel.h"
#include "screens/PlaneModelFlyAnimation.h"
#include "screens/PlaneModelIdleAnimation.h"
#include "screens/PlaneModelRotation.h"
#include "screens/PlayerControlSelector.h"
#include "support/Matchers.h"
#include "support/RuntimeFixture.h"

#include <cmath>

namespace {

using engine::Vec3;
using skyreel_test::VecNear;

// Needs no screens or states, so it stands on RuntimeFixture. The frame length is set in the
// constructor, before a test runs its first frame.
class HangarTest : public RuntimeFixture {
protected:
    HangarTest() { frameLength = 1.0 / 60; }

    // Models at x = 0, 4, 8 ...; the anchor starts at the origin.
    PlaneModel* Hangar(int models) {
        engine::GameObject* root = Make("Hangar");
        std::vector<engine::Ref<engine::Transform>> list;
        for (int i = 0; i < models; ++i) {
            engine::GameObject* m = Make("Model" + std::to_string(i), root);
            // Model 2 of a hangar ends up at (8, 1, 0): 4 units per index along x, and a height of
            // 1 that sets the models off from the anchor's starting point.
            m->transform().setLocalPosition(Vec3(4.0f * i, 1, 0));
            list.emplace_back(&m->transform());
        }
        return Add<PlaneModel>(Make("Anchor", root), [&](PlaneModel& p) { p.models = list; });
    }
};

// Goes first by a jump to x = 8 and then glides back to x = 0, so one test compares both ways of
// getting there and their events.
TEST_F(HangarTest, AnchorJumpsWithoutAnimationAndGlidesWithIt) {
    PlaneModel* anchor = Hangar(3);
    int switched = 0;
    anchor->onPlaneSwitched.Subscribe(nullptr, 1, [&](PlaneModel&) { ++switched; });
    Warm();
    anchor->SetModel(2, false);
    EXPECT_THAT(anchor->position(), VecNear(Vec3(8, 1, 0), 1e-5f));
    EXPECT_EQ(anchor->activeModel(), anchor->models[2].get());
    // Frames run before the check so that an event raised late would be counted too.
    Frames(10);
    EXPECT_EQ(switched, 0) << "a jump raises nothing";

    anchor->SetModel(0, true);
    Frames(3);
    EXPECT_GT(anchor->position().x, 0.1f) << "under way";
    EXPECT_LT(anchor->position().x, 8.0f);
    float last = anchor->position().x;
    // Limited to 600 frames, ten seconds, so a glide that does not arrive fails the checks after
    // the loop instead of hanging the run.
    for (int i = 0; i < 600 && anchor->animate; ++i) {
        Frame();
        // The glide runs towards smaller x, so each position may be at most the last one; the
        // small allowance takes up rounding.
        EXPECT_LE(anchor->position().x, last + 1e-5f) << "no overshoot back and forth";
        last = anchor->position().x;
    }
    EXPECT_FALSE(anchor->animate);
    EXPECT_EQ(switched, 1);
    // Arrival means being within MIN_DISTANCE of the model, so the exact spot is not demanded.
    EXPECT_LT(glm::length(anchor->position() - Vec3(0, 1, 0)), PlaneModel::MIN_DISTANCE);
    Frames(30);
    EXPECT_EQ(switched, 1) << "raised once, on arrival";
}

TEST_F(HangarTest, ChoosingAnotherModelUndoesTheSpinAndOutOfRangeIsNone) {
    PlaneModel* anchor = Hangar(2);
    Warm();
    anchor->SetModel(0, false);
    // The pointer is kept because activeModel names the other model after the switch, while the
    // check is about the one left behind.
    engine::Transform* first = anchor->activeModel();
    // Turns the model itself, as a drag would. Leaving it must set its rotation back, or it would
    // come up askew when chosen again.
    first->Rotate(Vec3(0, 70, 0));
    anchor->SetModel(1, false);
    EXPECT_LT(engine::math::Angle(first->localRotation(), engine::math::Identity()), 0.01f);
    // One below the list, the first index past two models, and one far outside; each leaves no
    // active model.
    for (int i : {-1, 2, 99}) {
        anchor->SetModel(i, false);
        EXPECT_EQ(anchor->activeModel(), nullptr) << i;
    }
    anchor->SetModel(1, true);
    Frames(5); // no crash and no move while nothing is active
}

TEST_F(HangarTest, DragSpinsTheActiveModelAndTheSpinDiesAway) {
    PlaneModel* anchor = Hangar(2);
    UITouchPad* pad = Add<UITouchPad>(Make("Pad"));
    auto* spin = Add<PlaneModelRotation>(Make("Spin"), [&](PlaneModelRotation& r) {
        r.touchPad = pad;
        r.planeModel = anchor;
        r.sensitivity = 2;
        r.smooth = 3;
    });
    Warm();
    // Sent with no active model. The drag must be dropped rather than saved up, or the next model
    // would start spinning by itself.
    pad->onTouchMoved.Raise(pad, engine::Vec2(48, 5));
    EXPECT_EQ(spin->impulse, 0) << "no model on show, no spin";

    anchor->SetModel(1, false);
    pad->onTouchMoved.Raise(pad, engine::Vec2(48, 5));
    // 48 px at 96 dpi: half an inch, twice over, to the left.
    EXPECT_FLOAT_EQ(spin->impulse, -1.0f);
    Frame();
    const float yaw = engine::math::ToEuler(anchor->activeModel()->localRotation()).y;
    // The impulse decays before it turns the model: smooth 3 over 1/60 s takes off 0.05, leaving
    // -0.95 of -1. DeltaAngle is needed because the yaw may be read as 359.05 instead of -0.95.
    EXPECT_NEAR(engine::math::DeltaAngle(0, yaw), -0.95f, 0.01f) << "by the decayed impulse";
    // Losing a twentieth a frame, the impulse is below 0.1 after about 45 frames, so 120 are
    // ample.
    Frames(120);
    EXPECT_LE(std::abs(spin->impulse), 0.1f) << "died away";
    // The impulse may still be a little off zero here; what counts is that it no longer turns the
    // model.
    const engine::Quat rest = anchor->activeModel()->localRotation();
    Frames(10);
    EXPECT_LT(engine::math::Angle(anchor->activeModel()->localRotation(), rest), 1e-3f)
        << "below 0.1 nothing turns";
}

TEST_F(HangarTest, IdleModelBobsAboutItsHeightAndSwaysWithinHalfTheAngle) {
    engine::GameObject* plane = Make("Plane");
    plane->transform().setLocalPosition(Vec3(3, 2, 1));
    auto* idle = Add<PlaneModelIdleAnimation>(Make("Idle"), [&](PlaneModelIdleAnimation& a) {
        a.plane = &plane->transform();
        a.speed = 2;
        a.scale = 0.5f;
        a.rotateAngle = 40;
        a.rotateSpeed = 30;
        a.rotateDirection = Vec3(0, 1, 0);
    });
    Warm();
    // The height is taken from the plane when the component starts. The bob is measured from this
    // 2, not from zero.
    EXPECT_FLOAT_EQ(idle->defaulHeight, 2);
    // Each starts outside the reachable range, so the first frame replaces all four.
    float low = 9, high = -9, minYaw = 999, maxYaw = -999;
    for (int i = 0; i < 300; ++i) {
        Frame();
        const Vec3 p = plane->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 3);
        EXPECT_FLOAT_EQ(p.z, 1);
        // The height follows the sine of the component's timer, scaled by 0.5, around the starting
        // height: from 1.5 to 2.5. x and z must stay as they were placed.
        EXPECT_NEAR(p.y, 2 + std::sin(idle->timer) * 0.5f, 1e-5f);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        const float yaw = engine::math::ToEuler(plane->transform().localRotation()).y;
        // Brings the angle into the range around zero, so a sway to the left read as 340 becomes
        // -20.
        const float signedYaw = yaw > 180 ? yaw - 360 : yaw;
        minYaw = std::min(minYaw, signedYaw);
        maxYaw = std::max(maxYaw, signedYaw);
    }
    EXPECT_NEAR(low, 1.5f, 0.01f);
    EXPECT_NEAR(high, 2.5f, 0.01f);
    // The angle of 40 is the whole sweep, so the model goes 20 to each side.
    EXPECT_NEAR(minYaw, -20, 0.6f);
    EXPECT_NEAR(maxYaw, 20, 0.6f);
}

TEST_F(HangarTest, FlyInStartsAtTheStartAndFinishesAtTheEnd) {
    engine::GameObject* start = Make("Start");
    start->transform().setPosition(Vec3(0, 5, -10));
    engine::GameObject* end = Make("End");
    end->transform().setPosition(Vec3(0, 1, 0));
    // The end is turned by 90 degrees and the start is not, so the check at the end covers the
    // rotation as well as the path.
    end->transform().setRotation(engine::math::Euler(0, 90, 0));
    engine::GameObject* plane = Make("Plane");
    auto* fly = Add<PlaneModelFlyAnimation>(Make("Fly"), [&](PlaneModelFlyAnimation& a) {
        a.startPoint = &start->transform();
        a.endPoint = &end->transform();
        a.smooth = 4;
    });
    int finished = 0;
    fly->onFinished.Subscribe(nullptr, 1, [&](PlaneModelAnimation&) { ++finished; });
    Warm();
    EXPECT_FALSE(fly->isPlaying());
    fly->Play(&plane->transform());
    EXPECT_TRUE(fly->isPlaying());
    EXPECT_EQ(fly->plane.get(), &plane->transform());
    // Play itself puts the plane at the start; no frame has run since.
    EXPECT_THAT(plane->transform().position(), VecNear(Vec3(0, 5, -10), 1e-5f));
    for (int i = 0; i < 600 && fly->isPlaying(); ++i)
        Frame();
    EXPECT_FALSE(fly->isPlaying());
    EXPECT_EQ(finished, 1);
    // The flight may end slightly short, so closeness is asked for in place and angle, not
    // equality.
    EXPECT_LT(glm::length(plane->transform().position() - Vec3(0, 1, 0)), 0.1f);
    EXPECT_LT(engine::math::Angle(plane->transform().rotation(), end->transform().rotation()),
              5.0f);
}

// Values other than 0 and 1 are shown as 0, and a click flips what is shown: a stored 5 shows 0
// and becomes 1. With nothing stored, 0 is shown too.
TEST_F(HangarTest, SchemeSwitchShowsTheStoredSchemeAndFlipsIt) {
    struct Case {
        bool stored;
        int value, shown, afterClick;
    } cases[] = {
        {false, 0, 0, 1}, {true, 0, 0, 1}, {true, 1, 1, 0}, {true, 5, 0, 1}, {true, -1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The click of the round before has stored a scheme; without this the row with nothing
        // stored would depend on the order of the rows.
        store().DeleteKey(PlayerControlController::KEY);
        if (c.stored) PlayerControlController::setPlayerControlType(c.value);
        engine::GameObject* o = Make("Switch");
        auto* button = Add<UIButton>(Make("Button", o));
        auto* indicator = Add<UIIndicator>(Make("Indicator", o), [&](UIIndicator& i) {
            i.states = {Add<UIElement>(Make("Buttons", o)), Add<UIElement>(Make("Tilt", o))};
        });
        Add<PlayerControlSelector>(o, [&](PlayerControlSelector& s) {
            s.switchButton = button;
            s.indicator = indicator;
        });
        Frame();
        EXPECT_EQ(indicator->state, c.shown);
        button->OnClicked();
        EXPECT_EQ(PlayerControlController::playerControlType(), c.afterClick);
        EXPECT_EQ(indicator->state, c.afterClick);
        EXPECT_TRUE(indicator->states[static_cast<size_t>(c.afterClick)]->show());
        // With two states, 1 - afterClick is the other one: exactly the chosen scheme's element
        // may be visible.
        EXPECT_FALSE(indicator->states[static_cast<size_t>(1 - c.afterClick)]->show());
        // The old switch goes, and a frame runs, before the next round builds another on the same
        // stored key.
        rt.Destroy(o);
        Frame();
    }
}

} // namespace
