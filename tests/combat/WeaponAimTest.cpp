// The four aim kinds: snapping, snapping with a platform flip, turning at a limited speed with a
// return to rest, and turning the whole unit within its horizontal plane.
#include "combat/ForwardWeaponAim.h"
#include "combat/RotateWeaponAim.h"
#include "combat/SimpleWeaponAim.h"
#include "combat/SmoothWeaponAim.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <string>
#include <vector>

using engine::Vec3;
namespace math = engine::math;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

std::vector<std::string> Problems(const engine::Component& c) {
    return engine::TypeInfo::Validate(c);
}

class WeaponAimTest : public RuntimeFixture {
protected:
    void SetUp() override { Frames(1); } // the first frame counts no time

    template <class A>
    A* Gun(Vec3 euler = Vec3(0), engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Make("Gun", parent);
        o->transform().setLocalEulerAngles(euler);
        auto* a = o->AddComponent<A>();
        Frames(1); // starts it
        return a;
    }
    // Seconds of 1/60 s frames; with `everyFrame` the crew asks again before each frame.
    template <class A>
    void Hold(A& aim, Vec3 vector, double seconds, bool everyFrame) {
        int n = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < n; ++i) {
            if (everyFrame) aim.Aim(vector);
            Frames(1, 1.0 / 60);
        }
    }
};

// --- SimpleWeaponAim ------------------------------------------------------------------------

TEST_F(WeaponAimTest, SimpleAimSnapsAtOnceAndResetsToItsStartingForward) {
    auto* gun = Gun<SimpleWeaponAim>({0, 90, 0});
    ExpectNear(gun->defaultDirection, {1, 0, 0});
    for (Vec3 v : {Vec3(0, 1, 1), Vec3(0, -2, 0), Vec3(0, 0.2f, -1)}) {
        gun->Aim(v);
        ExpectNear(gun->forward(), math::Normalize(v));
        EXPECT_TRUE(gun->aim());
    }
    gun->Reset();
    ExpectNear(gun->forward(), {1, 0, 0});
}

TEST_F(WeaponAimTest, SimpleAimIgnoresAZeroDirection) {
    auto* gun = Gun<SimpleWeaponAim>();
    gun->Aim({0, 1, 1});
    gun->Aim(Vec3(0));
    ExpectNear(gun->forward(), math::Normalize(Vec3(0, 1, 1)));
}

// --- RotateWeaponAim ------------------------------------------------------------------------

class RotateAimTest : public WeaponAimTest {
protected:
    void SetUp() override {
        WeaponAimTest::SetUp();
        table = Make("Platform");
        gun = Gun<RotateWeaponAim>(Vec3(0), table);
        gun->platform = &table->transform();
    }
    engine::GameObject* table = nullptr;
    RotateWeaponAim* gun = nullptr;
};

TEST_F(RotateAimTest, AimingBehindFlipsThePlatformFirstAndOnlyThen) {
    const struct {
        Vec3 vector;
        Vec3 platformForward;
    } cases[] = {
        {{0, 1, 1}, {0, 0, 1}},      // ahead and up: no flip
        {{0, 1, 0}, {0, 0, 1}},      // straight up: dot 0 is not behind
        {{0, 0.5f, -1}, {0, 0, -1}}, // behind: flipped
        {{0, 0, -1}, {0, 0, -1}},    // ahead of the flipped platform: kept
        {{0, 0.3f, 1}, {0, 0, 1}},   // behind the flipped platform: flipped back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vector.z);
        gun->Aim(c.vector);
        ExpectNear(table->transform().forward(), c.platformForward);
        ExpectNear(table->transform().up(), {0, 1, 0}); // turned about its up, never rolled
        ExpectNear(gun->forward(), math::Normalize(c.vector));
        EXPECT_TRUE(gun->aim());
    }
}

TEST_F(RotateAimTest, ResetFlipsBackAndPointsAlongTheStartingForward) {
    gun->Aim({0, 0.5f, -1});
    gun->Reset();
    ExpectNear(table->transform().forward(), {0, 0, 1});
    ExpectNear(gun->forward(), {0, 0, 1});
}

TEST_F(RotateAimTest, WithoutAPlatformItStillAimsAndTheDataCheckNamesThePlatform) {
    EXPECT_TRUE(Problems(*gun).empty());
    gun->platform.reset();
    gun->Aim({0, 0, -1});
    ExpectNear(gun->forward(), {0, 0, -1});
    auto problems = Problems(*gun);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("platform", 0), 0u);
}

// --- SmoothWeaponAim ------------------------------------------------------------------------

TEST_F(WeaponAimTest, SmoothAimReachesAQuarterTurnWithinTheToleranceAfterAbout024Seconds) {
    for (bool everyFrame : {false, true}) {
        SCOPED_TRACE(everyFrame);
        auto* gun = Gun<SmoothWeaponAim>();
        const Vec3 up(0, 1, 0);
        gun->Aim(up);
        EXPECT_FALSE(gun->aim());
        Hold(*gun, up, 0.1, everyFrame); // 36 degrees at 360 per second
        EXPECT_NEAR(math::Angle(gun->forward(), Vec3(0, 0, 1)), 36, 0.1f);
        Hold(*gun, up, 0.1, everyFrame);
        EXPECT_FALSE(gun->aim()); // 18 degrees left
        Hold(*gun, up, 0.0417, everyFrame);
        EXPECT_TRUE(gun->aim());
        Hold(*gun, up, 0.2, everyFrame); // it stops on the target, never past it
        ExpectNear(gun->forward(), up);
    }
}

TEST_F(WeaponAimTest, SmoothAimReturnsToRestAfterResetAndIsThenNotOnTarget) {
    engine::GameObject* base = Make("Base");
    base->transform().setEulerAngles({0, 180, 0});
    auto* gun = Gun<SmoothWeaponAim>(Vec3(0), base);
    gun->Aim({0, 1, -1});
    Hold(*gun, Vec3(0, 1, -1), 0.5, true);
    EXPECT_TRUE(gun->aim());
    gun->Reset();
    EXPECT_EQ(gun->direction, Vec3(0));
    EXPECT_FALSE(gun->aim()); // nothing asked, nothing to be on target with
    Frames(1, 0.1);           // half way back: rate 0.1 x 5
    EXPECT_NEAR(math::Angle(gun->localRotation(), math::Identity()), 22.5f, 0.5f);
    Frames(1, 0.2); // the rest, rate 1
    EXPECT_NEAR(math::Angle(gun->localRotation(), math::Identity()), 0, 1e-3f);
    ExpectNear(gun->forward(), {0, 0, -1}); // the rest is the mounting's own forward
}

TEST_F(WeaponAimTest, SmoothAimNeitherTurnsNorRestsWhileThePauseHoldsTime) {
    auto* gun = Gun<SmoothWeaponAim>();
    gun->Aim({0, 1, 0});
    Frames(1, 0.1);
    const Vec3 turned = gun->forward();
    engine::Time::setTimeScale(0);
    Frames(1, 0.1); // takes effect from this frame
    Hold(*gun, Vec3(0, 1, 0), 0.5, true);
    ExpectNear(gun->forward(), turned, 1e-6f);
    gun->Reset();
    Frames(10, 0.1);
    ExpectNear(gun->forward(), turned, 1e-6f);
    engine::Time::setTimeScale(1);
    Frames(2, 0.2);
    ExpectNear(gun->forward(), {0, 0, 1});
}

TEST_F(WeaponAimTest, SmoothAimAlreadyOnTheDirectionHasNothingToTurn) {
    auto* gun = Gun<SmoothWeaponAim>();
    gun->Aim({0, 0, 3});
    EXPECT_EQ(gun->rotateTime, 0);
    EXPECT_TRUE(gun->aim());
    Frames(3, 1.0 / 60);
    ExpectNear(gun->forward(), {0, 0, 1}, 1e-6f);
}

TEST_F(WeaponAimTest, SmoothAimThatMayNotTurnHoldsStillAndIsReported) {
    auto* gun = Gun<SmoothWeaponAim>();
    EXPECT_TRUE(Problems(*gun).empty());
    gun->rotateSpeed = 0;
    gun->Aim({0, 1, 0});
    Frames(5, 1.0 / 60);
    ExpectNear(gun->forward(), {0, 0, 1}, 1e-6f); // no NaN, no snap
    gun->Aim({0, 0, 1});                          // nothing to turn: 0 / 0 must not poison the turn
    Frames(1, 1.0 / 60);
    ExpectNear(gun->forward(), {0, 0, 1}, 1e-6f);
    auto problems = Problems(*gun);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("rotateSpeed", 0), 0u);
}

// --- ForwardWeaponAim -----------------------------------------------------------------------

class ForwardAimTest : public WeaponAimTest {
protected:
    void SetUp() override {
        WeaponAimTest::SetUp();
        tank = Make("Tank")->AddComponent<Unit>();
        aim = Make("Aim")->AddComponent<ForwardWeaponAim>();
        aim->unit = tank;
        aim->smooth = 5;
        Frames(1);
    }
    Unit* tank = nullptr;
    ForwardWeaponAim* aim = nullptr;
};

TEST_F(ForwardAimTest, DirectionsAreTruncatedTowardZeroToHundredths) {
    aim->Aim({0.1234f, -0.0099f, -0.5678f});
    EXPECT_NEAR(aim->direction.x, 0.12f, 1e-6f);
    EXPECT_EQ(aim->direction.y, 0);
    EXPECT_NEAR(aim->direction.z, -0.56f, 1e-6f);
}

TEST_F(ForwardAimTest, ALevelUnitTurnsOnlyTowardDirectionsInItsHorizontalPlane) {
    const struct {
        Vec3 vector;
        bool turns;
    } cases[] = {
        {{1, 0, 0}, true},
        {{1, 0.009f, 0}, true}, // filtered to level
        {{1, 0.01f, 0}, false},
        {{1, -0.02f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vector.y);
        tank->setRotation(math::Identity());
        aim->Aim(c.vector);
        Frames(120, 1.0 / 60);
        EXPECT_EQ(aim->aim(), c.turns);
        ExpectNear(tank->forward(), c.turns ? Vec3(1, 0, 0) : Vec3(0, 0, 1), 1e-2f);
        ExpectNear(tank->normal(), {0, 1, 0}); // turned about its up only
    }
}

TEST_F(ForwardAimTest, AnOutOfPlaneDirectionIsOnTargetWhenTheUnitAlreadyLooksThatWay) {
    aim->Aim({0, 0.05f, 1}); // under 3 degrees up: not turned to, but within the tolerance
    Frames(5, 1.0 / 60);
    EXPECT_TRUE(aim->aim());
    aim->Aim({0, 0.2f, 1}); // over 11 degrees up
    EXPECT_FALSE(aim->aim());
}

TEST_F(ForwardAimTest, TurnsByTheLerpShareOfEachFrame) {
    aim->Aim({1, 0, 0});
    Frames(1, 0.1); // share 0.5: halfway between (0,0,1) and (1,0,0)
    ExpectNear(tank->forward(), math::Normalize(Vec3(0.5f, 0, 0.5f)));
}

TEST_F(ForwardAimTest, TurnsAboutToADirectionStraightBehind) {
    // The lerp alone never leaves the unit's own line: the unit would stay off target for good.
    aim->Aim({0, 0, -1});
    Frames(1, 0.1);
    EXPECT_GT(math::Angle(tank->forward(), Vec3(0, 0, 1)), 1);
    Frames(120, 1.0 / 60);
    EXPECT_TRUE(aim->aim());
    ExpectNear(tank->forward(), {0, 0, -1}, 1e-2f);
    ExpectNear(tank->normal(), {0, 1, 0}, 1e-2f);
}

TEST_F(ForwardAimTest, ResetStopsTheTurnAndLeavesNothingOnTarget) {
    aim->Aim({1, 0, 0});
    Frames(1, 0.05);
    const Vec3 held = tank->forward();
    aim->Reset();
    EXPECT_FALSE(aim->aim());
    Frames(10, 0.05);
    ExpectNear(tank->forward(), held, 1e-6f);
}

TEST_F(ForwardAimTest, WithoutAUnitNothingTurnsAndTheDataCheckNamesIt) {
    EXPECT_TRUE(Problems(*aim).empty());
    aim->unit.reset();
    aim->Aim({1, 0, 0});
    Frames(3, 1.0 / 60);
    EXPECT_FALSE(aim->aim());
    auto problems = Problems(*aim);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("unit", 0), 0u);
}

} // namespace
