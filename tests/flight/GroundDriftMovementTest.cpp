// The ground movement on the landscape (commands, turning about, following the ground, tilting
// along the slope) and the airship's drift (bobbing about its height, never stopping).
#include "flight/DriftMovement.h"
#include "flight/LandscapeMovement.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <initializer_list>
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

// Records every state the movement reports.
struct StateProbe {
    std::vector<Movement::State> heard;
    void Listen(Movement& m) {
        m.onStateChanged.Subscribe(nullptr, 1, [this](Movement::State s) { heard.push_back(s); });
    }
};

class GroundMovementTest : public RuntimeFixture {
protected:
    // A ground through the given (z, y) points, its table built at once.
    Landscape* Ground(std::initializer_list<engine::Vec2> points) {
        engine::GameObject* root = Make("Landscape");
        root->setTag(Landscape::TAG);
        int n = 0;
        for (engine::Vec2 p : points)
            Make("P" + std::to_string(n++), root)->transform().setPosition({0, p.y, p.x});
        auto* l = root->AddComponent<Landscape>();
        l->CalculateHeightMap();
        return l;
    }
    LandscapeMovement* Tank(Vec3 at, float speed = 1) {
        engine::GameObject* o = Make("Tank");
        o->transform().setPosition(at);
        auto* m = o->AddComponent<LandscapeMovement>();
        m->unit = &o->transform();
        m->speed = speed;
        probe.Listen(*m);
        Frames(1, 0); // starts it (finds the ground); the first frame counts no time
        return m;
    }
    engine::Transform& Node(Movement& m) { return m.transform(); }
    StateProbe probe;
};

TEST_F(GroundMovementTest, EveryCommandIsReportedAndSetsTheActivity) {
    Ground({{-50, 0}, {50, 0}});
    auto* m = Tank({0, 0, 0});
    EXPECT_EQ(m->activeState(), Movement::State::Stop);
    m->Move({0, 0, 1});
    m->Move({0, 0, 1});
    EXPECT_EQ(m->activeState(), Movement::State::Move);
    m->Stop();
    m->Stop();
    EXPECT_EQ(m->activeState(), Movement::State::Stop);
    using S = Movement::State;
    EXPECT_EQ(probe.heard, (std::vector<S>{S::Move, S::Move, S::Stop, S::Stop}));
    m->setMaxSpeed(9);
    EXPECT_EQ(m->maxSpeed(), 0);
    EXPECT_EQ(m->speed, 1);
}

TEST_F(GroundMovementTest, SentBackwardsItTurnsAboutOnlyWithAutoRotate) {
    Ground({{-50, 0}, {50, 0}});
    for (bool autoRotate : {true, false}) {
        SCOPED_TRACE(autoRotate);
        auto* m = Tank({0, 0, 0}, 2);
        m->autoRotate = autoRotate;
        m->Move({0, 0, 1}); // along its facing: never turns
        ExpectNear(Node(*m).forward(), {0, 0, 1});
        m->Move({0, 0, -1});
        ExpectNear(Node(*m).forward(), autoRotate ? Vec3(0, 0, -1) : Vec3(0, 0, 1));
        ExpectNear(Node(*m).up(), {0, 1, 0});
        Frames(1, 0.25);
        ExpectNear(Node(*m).position(), {0, 0, -0.5f}); // toward -z either way
    }
}

TEST_F(GroundMovementTest, MovingItRidesOnTheGroundAndStoppedItStaysPut) {
    Landscape* ground = Ground({{0, 0}, {10, 5}, {20, 5}});
    auto* m = Tank({0, 3, 2});
    Frames(1, 0.25);
    ExpectNear(Node(*m).position(), {0, 3, 2}); // stopped: not glued to the ground
    m->Move({0, 0, 1});
    Frames(2, 0.25);
    ExpectNear(Node(*m).position(), {0, 1.25f, 2.5f}, 1e-2f); // ground at z 2.5 is 1.25
    Frames(2, 0.25);
    ExpectNear(Node(*m).position(), {0, 1.5f, 3}, 1e-2f);
    m->Stop();
    for (float& h : ground->heightMap)
        h += 4; // the ground changes beneath a stopped unit
    Frames(3, 0.1);
    ExpectNear(Node(*m).position(), {0, 1.5f, 3}, 1e-2f);
    m->Move({0, 0, 1});
    Frames(1, 0.1);
    EXPECT_NEAR(Node(*m).position().y, 5.55f, 1e-2f);
}

TEST_F(GroundMovementTest, WithoutGroundOrUnitNothingMovesAndTheMissingUnitIsReported) {
    auto* m = Tank({0, 3, 0}); // no landscape in the scene
    m->Move({0, 0, 1});
    Frames(3, 0.1);
    ExpectNear(Node(*m).position(), {0, 3, 0});
    EXPECT_TRUE(Problems(*m).empty());
    m->unit.reset();
    m->autoRotate = true;
    m->Move({0, 0, -1}); // no unit to turn: still reports
    EXPECT_EQ(m->activeState(), Movement::State::Move);
    auto problems = Problems(*m);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("unit", 0), 0u);
}

TEST_F(GroundMovementTest, PitchTiltsTheNoseTowardTheSlope) {
    Ground({{-50, 0}, {0, 0}, {50, 50}}); // rises at 45 degrees beyond z 0
    auto* m = Tank({0, 0, 1});
    m->pitch = true;
    m->Move({0, 0, 1});
    Frames(60, 1.0 / 30);
    Vec3 f = Node(*m).forward();
    EXPECT_GT(f.y, 0.3f); // nose up the slope
    EXPECT_NEAR(f.x, 0, 1e-4f);
}

TEST_F(GroundMovementTest, PitchStartsFromWhereTheUnitWasPlaced) {
    // Level ground far from the origin: the first tilt must not lean toward the origin.
    Ground({{-200, 5}, {200, 5}});
    auto* m = Tank({0, 5, 150});
    m->pitch = true;
    m->Move({0, 0, 1});
    Frames(1, 0.25);
    ExpectNear(Node(*m).forward(), {0, 0, 1}, 1e-4f);
}

TEST_F(GroundMovementTest, PitchWhileReversingFollowsTheSlopeInsteadOfSwingingRound) {
    Ground({{-50, 50}, {0, 0}, {50, 0}}); // ground behind it rises toward -z
    auto* m = Tank({0, 0, -1});
    m->pitch = true;
    m->Move({0, 0, -1}); // backwards, no turning about
    Frames(90, 1.0 / 30);
    Vec3 f = Node(*m).forward();
    EXPECT_GT(f.z, 0.5f);  // still facing +z
    EXPECT_LT(f.y, -0.3f); // nose down: the tail climbs the slope behind it
}

class DriftMovementTest : public RuntimeFixture {
protected:
    DriftMovement* Ship(Vec3 at, Vec3 euler = Vec3(0)) {
        // Scene data is in place before the ship is first enabled.
        engine::GameObject* o = Make("Airship");
        o->SetActive(false);
        o->transform().setPosition(at);
        o->transform().setEulerAngles(euler);
        auto* m = o->AddComponent<DriftMovement>();
        m->unit = &o->transform();
        o->SetActive(true);
        Frames(1, 0);
        return m;
    }
};

TEST_F(DriftMovementTest, BobsAboutItsStartingHeightWhileItGoesForward) {
    auto* m = Ship({0, 10, 0}, {0, 180, 0});
    m->speed = 2;
    m->driftSpeed = 2;
    m->driftScale = 0.5f;
    // The height is set anew from the phase each frame, so it never wanders off the wave.
    const struct {
        int frames;
        float y, z;
    } cases[] = {{1, 10 + 0.5f * std::sin(0.2f), -0.2f}, {9, 10 + 0.5f * std::sin(2.f), -2}};
    for (const auto& c : cases) {
        Frames(c.frames, 0.1);
        ExpectNear(m->transform().position(), {0, c.y, c.z});
    }
    EXPECT_NEAR(m->timer, 2, 1e-4f);
}

TEST_F(DriftMovementTest, StopIsReportedButTheShipKeepsDrifting) {
    auto* m = Ship({0, 4, 0});
    StateProbe probe;
    probe.Listen(*m);
    m->Stop();
    EXPECT_EQ(probe.heard, std::vector<Movement::State>{Movement::State::Stop});
    EXPECT_EQ(m->activeState(), Movement::State::Stop);
    Frames(5, 0.1);
    EXPECT_NEAR(m->transform().position().z, 0.5f, 1e-4f);
}

TEST_F(DriftMovementTest, ReEnablingRecentresOnTheCurrentHeightAndKeepsThePhase) {
    auto* m = Ship({0, 4, 0});
    m->speed = 0;
    Frames(5, 0.1); // phase 0.5
    m->gameObject().SetActive(false);
    m->transform().setPosition({0, 20, 0});
    m->gameObject().SetActive(true);
    EXPECT_EQ(m->defaulHeight, 20);
    Frames(1, 0.1);
    EXPECT_NEAR(m->transform().position().y, 20 + std::sin(0.6f), 1e-4f);
}

TEST_F(DriftMovementTest, WithoutAUnitNothingHappensAndTheDataCheckNamesIt) {
    auto* m = Ship({0, 4, 0});
    m->unit.reset();
    Frames(3, 0.1);
    ExpectNear(m->transform().position(), {0, 4, 0});
    auto problems = Problems(*m);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("unit", 0), 0u);
}

} // namespace
