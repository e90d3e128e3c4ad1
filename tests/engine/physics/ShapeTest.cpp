// Which shapes touch: each case builds two colliders of different trees and runs one step.
#include "PhysicsFixture.h"
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace physics_test {
namespace {

struct ShapeCase {
    const char* name;
    std::function<void(PhysicsTest&, GameObject* a, GameObject* b)> build;
    bool touch;
};

// The ground of the examples: (0,0,0), (0,5,10), (0,0,20).
const std::vector<Vec3> kRidge = {{0, 0, 0}, {0, 5, 10}, {0, 0, 20}};

class ShapePairs : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapePairs, TouchExactlyWhenTheShapesMeet) {
    GameObject* a = Object("A", {0, 0, 0});
    GameObject* b = Object("B", {0, 0, 0});
    GetParam().build(*this, a, b);
    a->AddComponent<ContactLog>();
    Step();
    EXPECT_EQ(Take(), GetParam().touch ? Log{"A<-B"} : Log{});
}

ShapeCase Spheres(const char* name, Vec3 pb, float ra, float rb, bool touch) {
    return {name,
            [=](PhysicsTest& t, GameObject* a, GameObject* b) {
                t.Sphere(a, ra);
                b->transform().setPosition(pb);
                t.Sphere(b, rb);
            },
            touch};
}

INSTANTIATE_TEST_SUITE_P(
    SphereSphere, ShapePairs,
    ::testing::Values(Spheres("Touching", {0, 0, 1.5f}, 1, 0.5f, true),
                      Spheres("JustApart", {0, 0, 1.51f}, 1, 0.5f, false),
                      Spheres("Diagonal", {0, 1.2f, 1.2f}, 1, 0.5f, false), // 1.697 > 1.5
                      ShapeCase{"ScaledByLargestLossyComponent",
                                [](PhysicsTest& t, GameObject* a, GameObject* b) {
                                    auto& s = t;
                                    // Lossy scale (1, 2, -3): world radius 0.5 * 3.
                                    a->transform().setLocalScale({1, 2, 1});
                                    GameObject* c = s.Object("A.c", {0, 0, 0}, a);
                                    c->transform().setLocalScale({1, 1, -3});
                                    s.Sphere(c, 0.5f);
                                    b->transform().setPosition({0, 0, 1.99f});
                                    s.Sphere(b, 0.5f);
                                    // Logged on A's child, so log on it too.
                                    c->AddComponent<ContactLog>();
                                    c->setName("A");
                                },
                                true},
                      ShapeCase{"CentreOffsetIsScaled",
                                [](PhysicsTest& t, GameObject* a, GameObject* b) {
                                    auto& s = t;
                                    a->transform().setLocalScale({1, 1, 2});
                                    s.Sphere(a, 0.25f)->center = {0, 0, 2}; // world z 4
                                    b->transform().setPosition({0, 0, 4.7f});
                                    s.Sphere(b, 0.5f);
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

ShapeCase SphereBox(const char* name, Vec3 sphereAt, float r, Vec3 euler, Vec3 size, bool touch) {
    return {name,
            [=](PhysicsTest& t, GameObject* a, GameObject* b) {
                auto& s = t;
                a->transform().setEulerAngles(euler);
                s.Box(a, size);
                b->transform().setPosition(sphereAt);
                s.Sphere(b, r);
            },
            touch};
}

INSTANTIATE_TEST_SUITE_P(
    SphereBox, ShapePairs,
    ::testing::Values(
        SphereBox("OnTheFace", {0, 0, 1}, 0.5f, {0, 0, 0}, {1, 1, 1}, true),
        SphereBox("OffTheFace", {0, 0, 1.02f}, 0.5f, {0, 0, 0}, {1, 1, 1}, false),
        // Near the corner of the axis-aligned box: inside its bounds' reach, outside the box's.
        SphereBox("NearTheCorner", {0, 0.85f, 0.85f}, 0.45f, {0, 0, 0}, {1, 1, 1}, false),
        // Turned 45 degrees about x, the box's edge reaches z 0.707; unturned its face is at 0.5.
        SphereBox("EdgeOfTurnedBox", {0, 0, 1.15f}, 0.45f, {45, 0, 0}, {1, 1, 1}, true),
        SphereBox("FaceOfUnturnedBox", {0, 0, 1.15f}, 0.45f, {0, 0, 0}, {1, 1, 1}, false),
        // A turned, long box: the sphere is beside it in its own frame.
        SphereBox("BesideTurnedBox", {0, 3, 0}, 0.5f, {45, 0, 0}, {0.2f, 0.2f, 10}, false),
        SphereBox("InsideTheBox", {0, 0, 0}, 0.1f, {0, 0, 0}, {4, 4, 4}, true),
        ShapeCase{"BoxScaledByLossyScale",
                  [](PhysicsTest& t, GameObject* a, GameObject* b) {
                      auto& s = t;
                      a->transform().setLocalScale({1, 1, 3});
                      s.Box(a, {1, 1, 1}); // reaches z 1.5
                      b->transform().setPosition({0, 0, 1.9f});
                      s.Sphere(b, 0.45f);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

ShapeCase Boxes(const char* name, Quat qa, Vec3 pb, Quat qb, bool touch) {
    return {name,
            [=](PhysicsTest& t, GameObject* a, GameObject* b) {
                a->transform().setRotation(qa);
                t.Box(a, {1, 1, 1});
                b->transform().setPosition(pb);
                b->transform().setRotation(qb);
                t.Box(b, {1, 1, 1});
            },
            touch};
}

Quat E(float x, float y, float z) {
    return math::Euler(x, y, z);
}

// A's edge along z, B's edge along x, crossing one above the other with a gap of 0.05 (or an
// overlap of 0.05). No face normal separates them, only the cross product of the two edges; the
// whole pair is turned 30 degrees about z so that the world axes of the bounds do not either.
ShapeCase CrossedEdges(const char* name, float gap) {
    const Quat turn = E(0, 0, 30);
    const Vec3 pb = math::Rotate(turn, Vec3(0, std::sqrt(2.0f) + gap, 0));
    return Boxes(name, turn * E(0, 0, 45), pb, turn * E(45, 0, 0), gap <= 0);
}

INSTANTIATE_TEST_SUITE_P(
    BoxBox, ShapePairs,
    ::testing::Values(Boxes("SharingAFace", E(0, 0, 0), {0, 0, 1}, E(0, 0, 0), true),
                      Boxes("Apart", E(0, 0, 0), {0, 0, 1.05f}, E(0, 0, 0), false),
                      // B's edge (turned 45 about x) reaches 0.707 toward A's face.
                      Boxes("TurnedEdgeIntoFace", E(0, 0, 0), {0, 0, 1.15f}, E(45, 0, 0), true),
                      Boxes("TurnedEdgeShort", E(0, 0, 0), {0, 0, 1.25f}, E(45, 0, 0), false),
                      CrossedEdges("CrossedEdgesApart", 0.05f),
                      CrossedEdges("CrossedEdgesMeeting", -0.05f),
                      // Out of the play plane: boxes are 3D.
                      Boxes("ApartInX", E(0, 0, 0), {1.1f, 0, 0}, E(0, 0, 0), false)),
    [](const auto& info) { return std::string(info.param.name); });

ShapeCase SphereGround(const char* name, Vec3 at, bool touch) {
    return {name,
            [=](PhysicsTest& t, GameObject* a, GameObject* b) {
                auto& s = t;
                s.Profile(a, kRidge);
                b->transform().setPosition(at);
                s.Sphere(b, 0.5f);
            },
            touch};
}

ShapeCase BoxGround(const char* name, Vec3 at, Vec3 euler, Vec3 size, bool touch) {
    return {name,
            [=](PhysicsTest& t, GameObject* a, GameObject* b) {
                auto& s = t;
                s.Profile(a, kRidge);
                b->transform().setPosition(at);
                b->transform().setEulerAngles(euler);
                s.Box(b, size);
            },
            touch};
}

INSTANTIATE_TEST_SUITE_P(
    Ground, ShapePairs,
    ::testing::Values(
        SphereGround("SphereNearTheRidge", {0, 3, 5.5f}, true),   // 0.224 away
        SphereGround("SphereAboveTheSlope", {0, 3, 4.5f}, false), // 0.671 away
        SphereGround("SphereNearTheLastVertex", {0, 0.3f, 20.3f}, true),
        SphereGround("SphereBeyondTheLastVertex", {0, 0, 20.6f}, false),
        BoxGround("BoxNearTheRidge", {0, 3, 5.5f}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true),
        BoxGround("BoxAboveTheSlope", {0, 3, 4.5f}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false),
        // A slab laid along the slope just above it; turned to stand across it, it cuts it.
        BoxGround("SlabAlongTheSlope", {0, 3, 4.5f}, {-26.565f, 0, 0}, {1, 0.2f, 3}, false),
        BoxGround("SlabAcrossTheSlope", {0, 3, 4.5f}, {63.435f, 0, 0}, {1, 0.2f, 3}, true),
        BoxGround("BoxAroundTheRidgeVertex", {0, 5, 10}, {0, 0, 0}, {1, 1, 1}, true),
        ShapeCase{"GroundWithOneVertexHasNoSegments",
                  [](PhysicsTest& t, GameObject* a, GameObject* b) {
                      auto& s = t;
                      s.Profile(a, {{0, 0, 0}});
                      s.Sphere(b, 1);
                  },
                  false},
        ShapeCase{"TwoGroundsNeverTouch",
                  [](PhysicsTest& t, GameObject* a, GameObject* b) {
                      auto& s = t;
                      s.Profile(a, kRidge);
                      s.Profile(b, {{0, 5, 0}, {0, 0, 10}});
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GroundFollowsItsVerticesInChildOrder) {
    GameObject* ground = Object("Ground", {0, 0, 0});
    ProfileCollider* profile = Profile(ground, kRidge);
    ground->AddComponent<ContactLog>();
    Target("Ball", {0, 3, 4.5f});
    Step();
    EXPECT_EQ(Take(), Log{});
    // Lifting the middle vertex puts the slope through the ball.
    ground->transform().GetChild(1)->setPosition({0, 6, 9});
    Step();
    EXPECT_EQ(Take(), (Log{"Ground<-Ball", "Ball<-Ground"}));
    // The bounds span the vertices.
    Bounds b = profile->bounds();
    EXPECT_NEAR(b.min().z, 0, 1e-4);
    EXPECT_NEAR(b.max().z, 20, 1e-4);
    EXPECT_NEAR(b.max().y, 6, 1e-4);
}

TEST(ColliderShapes, ClosestPointOnSegmentClampsToTheEnds) {
    using physics::ClosestPointOnSegment;
    const Vec3 a{0, 0, 0}, b{0, 0, 10};
    EXPECT_EQ(ClosestPointOnSegment(a, b, {0, 3, 4}), Vec3(0, 0, 4));
    EXPECT_EQ(ClosestPointOnSegment(a, b, {0, 3, -4}), a);
    EXPECT_EQ(ClosestPointOnSegment(a, b, {0, 3, 14}), b);
    EXPECT_EQ(ClosestPointOnSegment(a, a, {0, 3, 14}), a); // repeated vertex
}

} // namespace
} // namespace physics_test
