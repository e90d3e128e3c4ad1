// Capturing a plane's flight in snapshots and reproducing it: the packed location of the flight
// model, placing from it, the smooth follow of the leader, and the puppet plane's snapshots and
// prediction.
#include "core/CompressUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "flight/PlaneDollMovement.h"
#include "flight/PlaneMovementExt.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float EPS = 1e-3f;
// Sine of 60 degrees and cosine of 30, the longer component of the slanted headings used in these
// tests.
constexpr float S60 = 0.8660254f;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// A NaN or an infinity in any one component fails the check, which is how a division by a zero
// speed or pitch rate would show.
void ExpectFinite(Vec3 v) {
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

class PlaneSnapshotTest : public RuntimeFixture {
protected:
    // The rotation comes before the component, because reverse is taken from the facing when the
    // component is enabled. The name matters to the tests that look at the leader, whose own name
    // is built from it.
    PlaneMovementExt& MakeExt(Vec3 euler = Vec3(0), const char* name = "Plane") {
        GameObject* o = rt.CreateObject(name);
        o->transform().setEulerAngles(euler);
        auto* m = o->AddComponent<PlaneMovementExt>();
        m->plane = &o->transform();
        return *m;
    }
    // The puppet needs no plane reference, since it flies the object it sits on; place and
    // rotation are set before it is added.
    PlaneDollMovement& MakeDoll(Vec3 position = Vec3(0), Vec3 euler = Vec3(0)) {
        GameObject* o = rt.CreateObject("Doll");
        o->transform().SetPositionAndRotation(position, math::Euler(euler));
        return *o->AddComponent<PlaneDollMovement>();
    }
    // Frames of 1/60 s; the very first frame of a run has no duration.
    void Fly(int frames) {
        // Time is counted in frames here, not in seconds: 45 frames are 0.75 s. The frame without
        // duration is spent only on the first call.
        if (first) {
            Warm();
            first = false;
        }
        Frames(frames, 1.0 / 60);
    }
    bool first = true;
};

// ---- the flight model's packed location ----

TEST_F(PlaneSnapshotTest, LocationPacksTheMovedObjectAndSetLocationRestoresIt) {
    // The angle runs from +z over the top: a pitch of 330 is 30 degrees up, so 30. The same pitch
    // turned by a yaw of 180 would be 180 - 30 = 150, and a climb of 60 degrees toward -z is 120.
    // A dive of 60 toward +z is 360 - 60 = 300.
    struct Case {
        Vec3 position;
        Vec3 euler;
        float angle; // view-plane angle of that orientation, reversed when it faces -z
    } cases[] = {
        {{0, 2, -1}, {330, 0, 0}, 30},
        {{0, -3.5f, 20}, {300, 180, 0}, 120}, // climbing toward -z: a reversed plane
        {{0, 9, -49}, {60, 0, 0}, 300},
        {{0, 0, 0}, {0, 0, 0}, 0},
        {{0, 1, 1}, {0, 180, 0}, 180}, // level toward -z, upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        auto& source = MakeExt(c.euler);
        source.plane->setPosition(c.position);
        int value = source.location();
        // The location is the plain sum of three packed parts, z, y and angle, so each part must
        // still be readable after the others are added to it.
        EXPECT_EQ(value, CompressUtils::CompressPosition(c.position.z) +
                             CompressUtils::CompressHeight(c.position.y) +
                             CompressUtils::CompressAngle(c.angle));

        auto& copy = MakeExt();
        // The packed value carries no facing, and the copy was made looking toward +z, so reverse
        // has to be handed over before placing. The check of the up vector below depends on it.
        copy.reverse = source.reverse;
        copy.SetLocation(value);
        // Packing rounds to steps, so the tolerances are wider than EPS.
        ExpectNear(copy.plane->position(), c.position, 0.02f);
        ExpectNear(copy.plane->forward(), source.plane->forward(), 0.01f);
        ExpectNear(copy.plane->up(), source.plane->up(), 0.01f);
    }
}

TEST_F(PlaneSnapshotTest, AReversedPlaneRestoresUprightTowardMinusZ) {
    auto& m = MakeExt({330, 180, 0}); // climbing toward -z, upright
    // The rest of the test means something only for a reversed plane, so it stops here otherwise.
    ASSERT_TRUE(m.reverse);
    int value = m.location();
    // The view-plane angle is 150 degrees. In steps of 0.703125 that is 213.33, stored as 213 and
    // read back as about 149.77.
    EXPECT_NEAR(CompressUtils::DecompressAngleDegrees(value), 213 * 0.703125f, 1e-3f);
    // Moves the plane away and turns it toward +z, so the checks can pass only through the packed
    // value. The component stays enabled meanwhile and keeps its reverse.
    m.plane->SetPositionAndRotation(Vec3(0, 5, 5), math::Identity());
    m.SetLocation(value);
    ExpectNear(m.plane->forward(), {0, 0.5f, -S60}, 0.01f); // to the nearest 0.7 degrees
    ExpectNear(m.plane->up(), {0, S60, 0.5f}, 0.01f);
    ExpectNear(m.plane->position(), {0, 0, 0});
}

TEST_F(PlaneSnapshotTest, SetLocationDropsTheOffPlaneX) {
    auto& m = MakeExt();
    m.plane->setPosition({3, 1, 2});
    // There is no part for x in the packed value, so a round trip puts the plane back on the x = 0
    // plane while y and z survive.
    m.SetLocation(m.location());
    EXPECT_EQ(m.plane->position().x, 0);
}

TEST_F(PlaneSnapshotTest, SetLocationWithTimeFliesOneStepFromThePackedPlace) {
    struct Case {
        Vec3 command;
        float dt;
        Vec3 position, forward;
    } cases[] = {
        {{0, 0, 0}, 0.5f, {0, 2, 3 + 3}, {0, 0, 1}},                 // straight, 6 per second
        {{0, 1, 0}, 0.75f, {0, 2 + 3, 3 + 3}, {0, 1, 0}},            // a quarter loop up
        {{0, -0.5f, 0}, 0.75f, {0, 2 - 1.5f, 3 + 1.5f}, {0, -1, 0}}, // a quarter of a tight dive
        {{0, 1, 0}, 0, {0, 2, 3}, {0, 0, 1}},                        // no time, no step
    };
    // Packed once and used by all cases: each new plane starts at the origin, so the place at z 3,
    // y 2 must come from this value and the rest from the step.
    int value = CompressUtils::CompressPosition(3) + CompressUtils::CompressHeight(2) +
                CompressUtils::CompressAngle(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.y);
        auto& m = MakeExt();
        // The command has to be given first, because the timed placement flies its step with the
        // command held at that moment.
        m.Move(c.command);
        // No frame runs here. The whole time is flown in a single step, and 0.75 s must still end
        // on the exact quarter circle: radius 3 for the full climb, 1.5 for the half dive.
        m.SetLocation(value, c.dt);
        ExpectNear(m.plane->position(), c.position, 0.03f);
        ExpectNear(m.plane->forward(), c.forward);
    }
}

TEST_F(PlaneSnapshotTest, WithALeaderTheSnapshotIsTheLeadersAndThePlaneFollowsIt) {
    auto& m = MakeExt({}, "Hawk");
    // From here on there are two transforms, the leader that flies the law and the visible plane
    // that trails it.
    m.Interpolation(true);
    ASSERT_TRUE(m.rallyPoint.get());
    EXPECT_EQ(m.rallyPoint->gameObject().name(), "RallyPoint<Hawk>");

    int value = CompressUtils::CompressPosition(6) + CompressUtils::CompressHeight(0) +
                CompressUtils::CompressAngle(0);
    m.SetLocation(value);
    // The leader jumps; the visible plane stays until the frame moves it.
    ExpectNear(m.rallyPoint->position(), {0, 0, CompressUtils::DecompressPosition(value)});
    ExpectNear(m.plane->position(), {0, 0, 0});
    // The location is now read from the leader: the plane, still at the origin, would pack to a
    // different z.
    EXPECT_EQ(m.location(), value);

    Fly(1); // the leader flies 0.1 on; the plane covers 1/6 of the gap
    // Built from the unpacked value and not from 6, since packing may have rounded it.
    float leaderZ = CompressUtils::DecompressPosition(value) + 0.1f;
    ExpectNear(m.rallyPoint->position(), {0, 0, leaderZ});
    ExpectNear(m.plane->position(), {0, 0, leaderZ / 6});
    // Chasing a leader that moves 0.1 a frame, it settles 0.5 behind: L = (L + 0.1) * 5 / 6.
    Fly(120);
    // The gap of about 5 shrinks by 5/6 a frame, and (5/6)^120 is about 3e-10, so only the steady
    // lag is left.
    ExpectNear(m.plane->position(), m.rallyPoint->position() - Vec3(0, 0, 0.5f));

    m.Interpolation(false);
    EXPECT_FALSE(m.rallyPoint.get());
    Vec3 before = m.plane->position();
    // With the leader gone the location comes from the plane again, which trails by half a unit,
    // so its place is read first and packed by hand.
    EXPECT_EQ(m.location(), CompressUtils::CompressPosition(before.z) +
                                CompressUtils::CompressHeight(before.y) +
                                CompressUtils::CompressAngle(0));
}

TEST_F(PlaneSnapshotTest, ThePlaneTurnsTowardTheLeadersOrientationSpherically) {
    auto& m = MakeExt();
    m.Interpolation(true);
    // Puts the leader at the origin facing +z; the plane is there already, so only the rotation
    // set next makes a difference between them.
    m.SetLocation(Vec3(0), math::Euler(0, 0, 0));
    m.rallyPoint->setRotation(math::Euler(270, 0, 0)); // nose up
    // Without a command the leader keeps its nose up during the frame, so the target of the turn
    // stays at 90 degrees.
    m.Stop();
    Fly(1);
    // One frame at 1/60 * 10 = 1/6 of the 90 degrees.
    ExpectNear(m.plane->forward(), {0, std::sin(glm::radians(15.f)), std::cos(glm::radians(15.f))});
}

TEST_F(PlaneSnapshotTest, WithoutAPlaneTheLocationIsEmptyAndPlacingDoesNothing) {
    // The component is added by hand because MakeExt would set the plane reference that this test
    // needs to be missing.
    GameObject* o = rt.CreateObject("Bare");
    auto* m = o->AddComponent<PlaneMovementExt>();
    EXPECT_EQ(m->location(), 0);
    // A full second is passed along with the place, so neither the placing nor the flown step may
    // touch the component's own object.
    m->SetLocation(CompressUtils::CompressPosition(5), 1.f);
    ExpectNear(o->transform().position(), {0, 0, 0});
}

// ---- the puppet's snapshots ----

TEST(PlaneDollSnapshot, LocationRoundTripsTheForwardAndDropsX) {
    // Both level headings, both vertical ones and slants in all directions. The last is not
    // exactly of unit length, which is why the result is compared with the normalized forward.
    Vec3 forwards[] = {
        {0, 0, 1},       {0, 0, -1},       {0, 1, 0},       {0, -1, 0},         {0, 0.5f, S60},
        {0, 0.5f, -S60}, {0, -0.5f, -S60}, {0, -S60, 0.5f}, {0, 0.3f, -0.954f},
    };
    for (Vec3 f : forwards) {
        SCOPED_TRACE(testing::Message() << f.y << ", " << f.z);
        Vec3 location = PlaneDollMovement::CompressLocation({4, 1.5f, -7}, f);
        EXPECT_EQ(location.y, 1.5f);
        EXPECT_EQ(location.z, -7);
        // The side is carried by the sign of x. Level flight toward -z has angle 0 and is stored
        // as -0, so the test has to look at the sign bit: a comparison with zero would miss it.
        EXPECT_EQ(std::signbit(location.x), f.z < 0) << location.x;
        Vec3 point, vector;
        PlaneDollMovement::DecompressLocation(location, point, vector);
        // The x slot holds the angle, so the incoming x of 4 cannot come back and the point is on
        // the x = 0 plane.
        ExpectNear(point, {0, 1.5f, -7});
        ExpectNear(vector, math::Normalize(f));
    }
}

TEST(PlaneDollSnapshot, LocationAngleIsThePitchNegatedTowardMinusZ) {
    // Positive pitch is nose down, so climbing at 30 degrees is 360 - 30 = 330 and diving is 30.
    // Toward -z the pitch is the same and only the sign flips, giving -330 and -30.
    struct Case {
        Vec3 forward;
        float a;
    } cases[] = {
        {{0, 0.5f, S60}, 330},
        {{0, -0.5f, S60}, 30},
        {{0, 0.5f, -S60}, -330},
        {{0, -0.5f, -S60}, -30},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PlaneDollMovement::CompressLocation({}, c.forward).x, c.a, 1e-2f);
    }
}

TEST(PlaneDollSnapshot, SteeringCommandsCompressToTheirSign) {
    // Only the part along the given axis counts, and only its sign: 0.3 and 1 both become 1 and
    // come back as a full command. A sideways command has no part along the axis and becomes 0.
    struct Case {
        Vec3 direction;
        float compressed;
        Vec3 decompressed;
    } cases[] = {
        {{0, 1, 0}, 1, {0, 1, 0}},       {{0, -1, 0}, -1, {0, -1, 0}}, {{0, 0.3f, 0}, 1, {0, 1, 0}},
        {{0, -0.2f, 0}, -1, {0, -1, 0}}, {{0, 0, 0}, 0, {0, 0, 0}},    {{1, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        float compressed = PlaneDollMovement::CompressDirection(c.direction, Vec3(0, 1, 0));
        EXPECT_EQ(compressed, c.compressed);
        ExpectNear(PlaneDollMovement::DecompressDirection(compressed, Vec3(0, 1, 0)),
                   c.decompressed);
    }
}

TEST_F(PlaneSnapshotTest, PuppetTakesTheSnapshotsForwardByTheShortestTurn) {
    // The up vectors tell the turns apart. In the last case the nose goes from 60 to 150 degrees,
    // a turn of 90 over the top, which leaves the plane inverted. The -0.f of the second case
    // means level toward -z; a plain 0 would mean +z.
    struct Case {
        Vec3 startEuler;
        Vec3 location;
        Vec3 position, forward, up;
    } cases[] = {
        {{0, 0, 0}, {330, 2, 5}, {0, 2, 5}, {0, 0.5f, S60}, {0, S60, -0.5f}},
        {{0, 0, 0}, {-0.f, 1, -3}, {0, 1, -3}, {0, 0, -1}, {0, 1, 0}}, // stays upright
        {{0, 180, 180}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // stays inverted
        // Climbing at 60 degrees, snapped to climb at 30 toward -z: over the top, inverted.
        {{300, 0, 0}, {-330, 0, 1}, {0, 0, 1}, {0, 0.5f, -S60}, {0, -S60, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.x);
        // Starts away from every snapshot place, so a position left unset would show.
        auto& doll = MakeDoll({0, 4, 4}, c.startEuler);
        doll.SetLocation(c.location);
        Transform& t = doll.transform();
        ExpectNear(t.position(), c.position);
        ExpectNear(t.forward(), c.forward);
        ExpectNear(t.up(), c.up);
    }
}

TEST_F(PlaneSnapshotTest, PuppetFliesTheFlightLawOnItsOwnObject) {
    auto& doll = MakeDoll();
    doll.Move({0, 1, 0});
    // 45 frames at 120 degrees per second turn 90 degrees, the same quarter that the full flight
    // model flies.
    Fly(45); // a quarter loop
    ExpectNear(doll.transform().position(), {0, 3, 3});
    ExpectNear(doll.transform().forward(), {0, 1, 0});
}

// ---- the puppet's prediction ----

TEST_F(PlaneSnapshotTest, StraightPuppetTurnsByTheNewCommandForTheDistanceCovered) {
    struct Case {
        float command;
        Vec3 position, forward;
    } cases[] = {
        // 3 units at 6 per second: 0.5 s, 60 degrees of arc of radius 3 from (0, 0, 3).
        {1, {0, 1.5f, 3 + 3 * S60}, {0, S60, 0.5f}},
        {-1, {0, -1.5f, 3 + 3 * S60}, {0, -S60, 0.5f}},
        {0, {0, 0, 3}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto& doll = MakeDoll();
        // The puppet stands at the origin without a command, so the distance to the snapshot gives
        // the time. The arc then starts at the snapshot: y is 3 - 3 * cos(60) = 1.5 and z is 3 + 3
        // * sin(60).
        doll.SetLocationWithPrediction({0, 0, 3}, c.command);
        ExpectNear(doll.transform().position(), c.position);
        ExpectNear(doll.transform().forward(), c.forward);
    }
}

TEST_F(PlaneSnapshotTest, TurningPuppetWithANewTurnIsPlacedPlainly) {
    auto& doll = MakeDoll({0, 2, 2});
    doll.Move({0, 1, 0});
    // A climb is still held when a dive arrives. No arc is flown ahead in this case: place and
    // heading are exactly those of the snapshot, 330 being 30 degrees up.
    doll.SetLocationWithPrediction({330, 1, 5}, -1);
    ExpectNear(doll.transform().position(), {0, 1, 5});
    ExpectNear(doll.transform().forward(), {0, 0.5f, S60});
}

TEST_F(PlaneSnapshotTest, TurningPuppetGoingStraightFliesOnForTheRestOfTheArc) {
    auto& doll = MakeDoll();
    // The held climb is what selects this branch; a puppet flying straight would be handled as in
    // the tests above.
    doll.Move({0, 1, 0});
    // The snapshot is 60 degrees round the arc about (0, 3, 0): 0.5 s of arc, so 3 units on.
    Vec3 snap{0, 3 - 3 * 0.5f, 3 * S60};
    // Pitch 300 is a climb of 60 degrees, the tangent to the arc at this point, so place and
    // heading agree.
    doll.SetLocationWithPrediction({300, snap.y, snap.z}, 0);
    ExpectNear(doll.transform().forward(), {0, S60, 0.5f});
    ExpectNear(doll.transform().position(), snap + Vec3(0, S60, 0.5f) * 3.f);
}

TEST_F(PlaneSnapshotTest, PredictionStaysFiniteWithoutSpeedOrPitchRate) {
    auto& still = MakeDoll();
    // The time is the distance over the speed, which has no finite value here. The puppet must
    // then land on the snapshot with its heading unturned.
    still.setMaxSpeed(0);
    still.SetLocationWithPrediction({0, 0, 3}, 1);
    ExpectFinite(still.transform().position());
    ExpectNear(still.transform().position(), {0, 0, 3});
    ExpectNear(still.transform().forward(), {0, 0, 1});

    auto& stiff = MakeDoll();
    // The time on the arc is the angle turned over the pitch rate, so a rate of 0 would divide by
    // zero. The snapshot's place must be taken as it is.
    stiff.rotateAngle = 0;
    stiff.Move({0, 1, 0});
    stiff.SetLocationWithPrediction({330, 1, 2}, 0);
    ExpectFinite(stiff.transform().position());
    ExpectNear(stiff.transform().position(), {0, 1, 2});
}

} // namespace
