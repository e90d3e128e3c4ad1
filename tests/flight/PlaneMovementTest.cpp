// The plane movements driven by the frame: loops, arcs, straight flight, the state event and
// what survives disabling.
#include "flight/PlaneMovement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "flight/PlaneMovementExt.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr float EPS = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Keeps every state it hears in order of arrival, so a test can check repeats and silence as well
// as the last value.
class StateProbe : public Behaviour {
    SKY_COMPONENT(StateProbe, Behaviour)
    std::vector<Movement::State> heard;
    void OnState(Movement::State s) { heard.push_back(s); }
};
SKY_REFLECT(StateProbe) {}

class PlaneMovementTest : public RuntimeFixture {
protected:
    // The rotation is set before the component is added because the flight component reads its
    // facing when it is enabled. The plane reference then points at the component's own object, so
    // the movement flies the object it sits on.
    template <class M>
    M& MakePlane(Vec3 euler = Vec3(0)) {
        GameObject* o = rt.CreateObject("Plane");
        o->transform().setEulerAngles(euler);
        auto* m = o->AddComponent<M>();
        m->plane = &o->transform();
        return *m;
    }
    // Frames of 1/60 s; the very first frame of a run has no duration.
    void Fly(double seconds) {
        // The frame without duration is spent once per test, so several calls in a row add up to
        // exactly the sum of their seconds.
        if (first) {
            Warm();
            first = false;
        }
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.75 s is 45 frames, and
        // a product that lands just under a whole number loses none.
        Frames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60);
    }
    bool first = true;
};

TEST_F(PlaneMovementTest, HeldClimbFliesALoopOfRadiusThreeBackToItsStartInThreeSeconds) {
    auto& m = MakePlane<PlaneMovementExt>();
    Transform& plane = *m.plane;
    // At 120 degrees per second the full circle takes 3 s. Its centre is (0, 3, 0), so each
    // quarter of 0.75 s can be checked against a point on that circle.
    m.Move({0, 1, 0});
    Fly(0.75); // a quarter: nose straight up, 3 ahead and 3 up
    ExpectNear(plane.position(), {0, 3, 3});
    ExpectNear(plane.forward(), {0, 1, 0});
    Fly(0.75); // the top: upside down, flying back
    ExpectNear(plane.position(), {0, 6, 0});
    ExpectNear(plane.forward(), {0, 0, -1});
    ExpectNear(plane.up(), {0, -1, 0});
    Fly(1.5);
    ExpectNear(plane.position(), {0, 0, 0});
    ExpectNear(plane.forward(), {0, 0, 1});
    ExpectNear(plane.up(), {0, 1, 0});
}

TEST_F(PlaneMovementTest, HalfCommandFliesHalfTheRadiusAtTheFullPitchRate) {
    auto& m = MakePlane<PlaneMovementExt>();
    m.Move({0, 0.5f, 0});
    Fly(0.75); // 90 degrees at 120 per second
    // The radius shrinks to 1.5 with the command while the turn stays 90 degrees, so the quarter
    // about (0, 1.5, 0) ends 1.5 ahead and 1.5 up.
    ExpectNear(m.plane->position(), {0, 1.5f, 1.5f});
    ExpectNear(m.plane->forward(), {0, 1, 0});
}

TEST_F(PlaneMovementTest, PlaneFacingBackClimbsAsOneFacingForward) {
    auto& m = MakePlane<PlaneMovementExt>({0, 180, 0});
    // The same climb command must still raise the plane: only z is mirrored, y is not.
    m.Move({0, 1, 0});
    Fly(0.75);
    ExpectNear(m.plane->position(), {0, 3, -3});
    ExpectNear(m.plane->forward(), {0, 1, 0});
}

TEST_F(PlaneMovementTest, ArcSpeedIsCloseToTheStraightSpeed) {
    // Radius 3 at 120 degrees per second is 2*pi units per second along the arc.
    auto& m = MakePlane<PlaneMovementExt>();
    m.Move({0, 1, 0});
    // A quarter of a second turns 30 degrees. The chord is 2 * 3 * sin(15), about 1.553, against
    // 1.5 flown straight at 6 per second.
    Fly(0.25);
    Vec3 p = m.plane->position();
    float chord = glm::length(p);
    EXPECT_NEAR(chord, 2 * 3 * std::sin(glm::radians(15.f)), EPS);
}

TEST_F(PlaneMovementTest, StopFliesStraightOnAlongTheNewHeading) {
    auto& m = MakePlane<PlaneMovementExt>();
    m.Move({0, 1, 0});
    Fly(0.75);
    m.Stop();
    EXPECT_EQ(m.direction, Vec3(0));
    // The nose points straight up at (0, 3, 3) when the command ends, so one second at 6 per
    // second adds 6 to y alone.
    Fly(1);
    ExpectNear(m.plane->position(), {0, 9, 3});
}

TEST_F(PlaneMovementTest, MaxSpeedReadsAndWritesTheSpeedAtOnce) {
    auto& ext = MakePlane<PlaneMovementExt>();
    auto& plain = MakePlane<PlaneMovement>();
    // Going through the base pointer checks that both classes override the accessors; the fields
    // are then read directly to see that the write reached them.
    for (Movement* m : std::vector<Movement*>{&ext, &plain}) {
        EXPECT_EQ(m->maxSpeed(), 6);
        m->setMaxSpeed(12);
    }
    EXPECT_EQ(ext.speed, 12);
    EXPECT_EQ(plain.speed, 12);
    // Half a second at the new speed of 12 covers 6 units; at the old speed it would be 3.
    Fly(0.5);
    ExpectNear(ext.plane->position(), {0, 0, 6});
    ExpectNear(plain.plane->position(), {0, 0, 6});
}

TEST_F(PlaneMovementTest, PlanesNeverReportStateButTheBaseReportsEveryCall) {
    auto& ext = MakePlane<PlaneMovementExt>();
    auto& plain = MakePlane<PlaneMovement>();
    auto* base = rt.CreateObject("Base")->AddComponent<Movement>();
    auto* probe = rt.CreateObject("Probe")->AddComponent<StateProbe>();
    for (Movement* m : std::vector<Movement*>{&ext, &plain, base})
        m->onStateChanged.Subscribe(probe, &StateProbe::OnState);
    // The planes go first and the probe must still be empty after them, so whatever it hears later
    // can only come from the base movement.
    for (Movement* m : std::vector<Movement*>{&ext, &plain}) {
        m->Move({0, 1, 0});
        m->Stop();
        EXPECT_EQ(m->activeState(), Movement::State::Stop);
    }
    EXPECT_TRUE(probe->heard.empty());
    base->Move({0, 1, 0});
    base->Stop();
    base->Stop(); // not compared with the last state
    EXPECT_EQ(probe->heard,
              (std::vector<Movement::State>{Movement::State::Move, Movement::State::Stop,
                                            Movement::State::Stop}));
    EXPECT_EQ(base->activeState(), Movement::State::Stop);
    EXPECT_EQ(base->maxSpeed(), 0);
    // The base movement has no speed to store: the write is accepted and the value read back stays
    // 0.
    base->setMaxSpeed(5);
    EXPECT_EQ(base->maxSpeed(), 0);
}

TEST_F(PlaneMovementTest, ReenablingKeepsTheExtCommandAndClearsThePlainOne) {
    auto& ext = MakePlane<PlaneMovementExt>();
    auto& plain = MakePlane<PlaneMovement>();
    ext.Move({0, 1, 0});
    plain.Move({0, -1, 0});
    // Switching the object off and on disables and enables its movement. The two classes differ on
    // purpose here: a held climb survives in one, while the other comes back flying straight.
    for (Behaviour* b : std::vector<Behaviour*>{&ext, &plain}) {
        b->gameObject().SetActive(false);
        b->gameObject().SetActive(true);
    }
    EXPECT_EQ(ext.direction, Vec3(0, 1, 0));
    EXPECT_EQ(plain.steering(), Vec3(0));
}

TEST_F(PlaneMovementTest, ReverseIsTakenFromTheOwnObjectsFacingWhenEnabled) {
    auto& m = MakePlane<PlaneMovementExt>();
    EXPECT_FALSE(m.reverse);
    m.gameObject().SetActive(false);
    // A pitch of 330 is 30 degrees nose up. The turn is made while the object is inactive, so only
    // the enabling that follows can pick up the new facing.
    m.transform().setEulerAngles({330, 180, 0}); // climbing toward -z
    m.gameObject().SetActive(true);
    EXPECT_TRUE(m.reverse);
}

TEST_F(PlaneMovementTest, InterpolationFliesTheLeaderAndThePlaneFollowsIt) {
    auto& m = MakePlane<PlaneMovementExt>();
    // The plane is moved off the origin first, which shows that the new leader starts where the
    // plane is and not at zero.
    m.plane->setPosition({0, 2, 0});
    m.Interpolation(true);
    Transform* leader = m.rallyPoint.get();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->gameObject().name(), "RallyPoint<Plane>");
    ExpectNear(leader->position(), {0, 2, 0});

    // 3 frames of 1/60 s: the leader flies 0.1 a frame, the plane closes dt * SMOOTH = 1/6 of
    // the gap after each of them.
    Fly(0.05);
    ExpectNear(leader->position(), {0, 2, 0.3f});
    float z = 0;
    // Repeats the follow step by hand: the gap is measured to the leader's place after its move,
    // giving z of about 0.0167, 0.0472 and then 0.0894.
    for (int k = 1; k <= 3; ++k)
        z += (0.1f * k - z) / 6;
    ExpectNear(m.plane->position(), {0, 2, z});

    m.Interpolation(false);
    // The reference is empty at once, while the search by name is made only after another frame
    // has run.
    EXPECT_EQ(m.rallyPoint.get(), nullptr);
    Fly(1.0 / 60);
    EXPECT_EQ(rt.Find("RallyPoint<Plane>"), nullptr);
    // Read again after that extra frame, so the 3 units expected from half a second at 6 do not
    // depend on how far that frame moved the plane.
    z = m.plane->position().z;
    Fly(0.5); // flies itself again
    EXPECT_NEAR(m.plane->position().z, z + 3, EPS);
}

} // namespace
