// Overlap sphere queries and the closest point on a collider's bounds.
#include "PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

// Checks sphere queries and bounds against scenes built through the fixture's public helpers. In
// the table tests each row carries a build function; the test runs it on the live fixture, asks
// the question and compares the answer with the row. Query results are compared as object names in
// the order returned, so order and duplicates are checked too. The single tests cover what a row
// cannot show: a pose changed after a step, several result lists alive at once, template copies,
// and the fields declared for data.
constexpr uint32_t kHittable = 1u << Physics::kHittableLayer;

// Keeps one entry per collider, so an object with two colliders appears twice and the order of the
// results survives into the comparison.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found)
        out.push_back(c->gameObject().name());
    return out;
}

// The rows are made before any fixture exists, so a row cannot hold objects. It holds a function
// that creates them once the test is running.
struct QueryCase {
    const char* name;
    std::function<void(PhysicsTest&)> build;
    Vec3 center;
    float radius;
    uint32_t mask;
    Log expected;
};

class OverlapSphere : public PhysicsTest, public ::testing::WithParamInterface<QueryCase> {};

// No step runs between building and querying, so every row also relies on new colliders being
// found at once.
TEST_P(OverlapSphere, FindsPresentShapesWithinReach) {
    GetParam().build(*this);
    EXPECT_EQ(Names(Physics::OverlapSphere(GetParam().center, GetParam().radius, GetParam().mask)),
              GetParam().expected);
}

// The query has radius 1 at the origin and the sphere radius 0.5, so the sphere is within reach up
// to a centre distance of 1.5. The lambda captures by value because it runs long after this call
// has returned.
QueryCase OneSphere(const char* name, Vec3 at, int layer, bool enabled, bool expectFound) {
    return {name,
            [=](PhysicsTest& t) {
                GameObject* o = t.Object("S", at, nullptr, layer);
                t.Sphere(o, 0.5f)->setEnabled(enabled);
            },
            {0, 0, 0},
            1,
            kHittable,
            expectFound ? Log{"S"} : Log{}};
}

// "Touching" sits at exactly 1.5 = 1 + 0.5, so the limit itself counts as a hit. The literal layer
// 10 must equal Physics::kHittableLayer, from which the mask is built; layer 9 has its bit clear.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapSphere,
    ::testing::Values(
        OneSphere("Touching", {0, 0, 1.5f}, 10, true, true),
        OneSphere("OnAnotherLayer", {0, 0, 1.5f}, 9, true, false),
        OneSphere("Disabled", {0, 0, 1.5f}, 10, false, false),
        // 1.197 away, though its bounds' closest point (0, 0.7, 0.7) is only 0.990 away.
        OneSphere("DiagonalBeyondReach", {0, 1.2f, 1.2f}, 10, true, false),
        QueryCase{"InactiveObject",
                  [](PhysicsTest& t) {
                      t.Sphere(t.Object("S", {0, 0, 0}), 0.5f);
                      // The collider stays enabled and lies on the query's centre, so only the
                      // inactive object can keep it out of the result.
                      t.rt.Find("S")->SetActive(false);
                  },
                  {0, 0, 0},
                  1,
                  kHittable,
                  {}},
        QueryCase{"TriggersAndSolidsByAscendingId",
                  [](PhysicsTest& t) {
                      // First and Second are equally far from the centre and differ in isTrigger.
                      // Both must be found, in the order they were created.
                      t.Sphere(t.Object("First", {0, 0, 0.5f}), 0.5f, false);
                      t.Sphere(t.Object("Second", {0, 0, -0.5f}), 0.5f, true);
                      // Two colliders on one object are two results; a child of the same
                      // tree counts too (queries do not care about trees).
                      GameObject* both = t.Object("Both", {0, 0.5f, 0});
                      // Its centre is 0.5 away and the reach is 0.5 + 0.1, so it is found. It was
                      // added before the box and so comes first of the two "Both" entries.
                      t.Sphere(both, 0.1f);
                      t.Box(both, {1, 1, 1});
                      t.Sphere(t.Object("Child", {0, -0.5f, 0}, both), 0.1f);
                  },
                  {0, 0, 0},
                  0.5f,
                  kHittable,
                  {"First", "Second", "Both", "Both", "Child"}},
        QueryCase{"MaskSelectsLayers",
                  [](PhysicsTest& t) {
                      // All three lie on the query's centre, so the mask alone decides. Bit 31 is
                      // the top bit of the mask, which is why the shifts use unsigned literals.
                      t.Sphere(t.Object("L0", {0, 0, 0}, nullptr, 0), 0.5f);
                      t.Sphere(t.Object("L9", {0, 0, 0}, nullptr, 9), 0.5f);
                      t.Sphere(t.Object("L31", {0, 0, 0}, nullptr, 31), 0.5f);
                  },
                  {0, 0, 0},
                  1,
                  (1u << 9) | (1u << 31),
                  {"L9", "L31"}},
        // A turned box whose bounds reach the centre while the box does not.
        QueryCase{"TurnedBoxByItsShape",
                  [](PhysicsTest& t) {
                      GameObject* o = t.Object("Box", {0, 1.6f, 1.6f});
                      // The turn points a face at the origin and widens the bounds to 0.707 each
                      // way in y and z. Their nearest corner is then (0, 0.893, 0.893), within the
                      // radius of 1.5.
                      o->transform().setEulerAngles({45, 0, 0});
                      t.Box(o, {1, 1, 1});
                  },
                  {0, 0, 0},
                  1.5f, // box face 2.263 - 0.5 = 1.763 away; its bounds' corner 1.263
                  kHittable,
                  {}},
        QueryCase{"CentreInsideABox",
                  [](PhysicsTest& t) {
                      GameObject* o = t.Object("Box", {0, 0, 0});
                      // Scaled, the box spans z -5 to 5 and holds the query point at z 4.9;
                      // unscaled it would end at 0.5. With radius 0, only a centre inside the
                      // shape can give the hit.
                      o->transform().setLocalScale({1, 1, 10});
                      t.Box(o, {1, 1, 1});
                  },
                  {0, 0.2f, 4.9f},
                  0,
                  kHittable,
                  {"Box"}},
        QueryCase{"CentreInsideASphere",
                  [](PhysicsTest& t) {
                      // The point (0, 1, 1) is 1.414 from the centre, inside the radius of 2, so a
                      // query of radius 0 must still find it.
                      t.Sphere(t.Object("S", {0, 0, 0}), 2);
                  },
                  {0, 1, 1},
                  0,
                  kHittable,
                  {"S"}},
        QueryCase{"GroundWithinReach",
                  [](PhysicsTest& t) {
                      // At z 5.5 the first slope is at y 2.75, 0.25 below the query point.
                      // Measured square to the slope that is 0.2236, just under the radius of
                      // 0.224.
                      t.Profile(t.Object("Ground", {0, 0, 0}), {{0, 0, 0}, {0, 5, 10}, {0, 0, 20}});
                  },
                  {0, 3, 5.5f},
                  0.224f,
                  kHittable,
                  {"Ground"}},
        QueryCase{"GroundBeyondReach",
                  [](PhysicsTest& t) {
                      // At z 4.5 the slope is at y 2.25, so the gap is 0.75 straight down and
                      // 0.671 square to the slope, more than 0.6.
                      t.Profile(t.Object("Ground", {0, 0, 0}), {{0, 0, 0}, {0, 5, 10}, {0, 0, 20}});
                  },
                  {0, 3, 4.5f},
                  0.6f,
                  kHittable,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OverlapSphereSeesTheCurrentPoseWithoutAStep) {
    GameObject* o = Object("S", {0, 0, 10});
    Sphere(o, 0.5f);
    Step();
    // The step ran with the sphere at z 10, out of reach. A query that used the pose from that
    // step would miss it here.
    o->transform().setPosition({0, 0, 1});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, kHittable)), Log{"S"});
    // Presence is read at the call, too.
    o->SetActive(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, kHittable)), Log{});
}

// A blast found while another blast's hits are walked: each query keeps its own list, and
// the lists of ended queries serve later ones.
TEST_F(PhysicsTest, NestedOverlapSpheresKeepTheirOwnLists) {
    Sphere(Object("A", {0, 0, 0}), 0.5f);
    Sphere(Object("B", {0, 0, 1.5f}), 0.5f);
    Sphere(Object("C", {0, 0, 8}), 0.5f);
    Step();
    Log outer, inner;
    // The outer list must stay intact while the body runs further queries. B counts because 1.5 is
    // less than 1.2 + 0.5.
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 1.2f, kHittable)) {
        outer.push_back(c->gameObject().name());
        for (Collider* d : Physics::OverlapSphere({0, 0, 8}, 1, kHittable))
            inner.push_back(d->gameObject().name());
    }
    EXPECT_EQ(outer, (Log{"A", "B"}));
    // The inner query runs once per outer hit, so C is recorded twice.
    EXPECT_EQ(inner, (Log{"C", "C"}));
    OverlapHits first = Physics::OverlapSphere({0, 0, 1.5f}, 0.6f, kHittable);
    {
        OverlapHits second = Physics::OverlapSphere({0, 0, 8}, 0.6f, kHittable);
        // The list passes to the new owner, and both objects end at the closing brace while
        // "first" is still alive.
        OverlapHits moved = std::move(second);
        EXPECT_EQ(Names(moved), Log{"C"});
    }
    EXPECT_EQ(Names(first), Log{"B"});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.6f, kHittable)), Log{"A"});
    // Read again after other queries have ended and a new one has run: a list given to a later
    // query while "first" still held it would show here.
    EXPECT_EQ(Names(first), Log{"B"});
}

// The build function returns the collider to ask, since a scene may hold more objects than that
// one.
struct ClosestCase {
    const char* name;
    std::function<Collider*(PhysicsTest&)> build;
    Vec3 point;
    Vec3 expected;
};

class ClosestPointOnBounds : public PhysicsTest,
                             public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointOnBounds, ClampsToTheWorldBox) {
    Collider* c = GetParam().build(*this);
    const Vec3 got = c->ClosestPointOnBounds(GetParam().point);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], GetParam().expected[i], 1e-4) << "component " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestPointOnBounds,
    ::testing::Values(
        // (0, 1, 1) is outside the sphere itself: the bounds' corner, not the surface.
        ClosestCase{"SphereCorner",
                    [](PhysicsTest& t) -> Collider* { return t.Sphere(t.Object("S", {}), 1); },
                    {0, 2, 2},
                    {0, 1, 1}},
        ClosestCase{"InsideGivesThePoint",
                    [](PhysicsTest& t) -> Collider* { return t.Sphere(t.Object("S", {}), 1); },
                    {0.3f, -0.9f, 0.9f},
                    {0.3f, -0.9f, 0.9f}},
        ClosestCase{"ScaledSphere",
                    [](PhysicsTest& t) -> Collider* {
                        GameObject* o = t.Object("S", {0, 0, 5});
                        // The largest scale component, 3, sets the world radius on every axis. The
                        // bounds therefore span z 2 to 8, and the point (0, 10, 0) clamps to (0,
                        // 3, 2).
                        o->transform().setLocalScale({0.5f, 3, 1});
                        return t.Sphere(o, 1);
                    },
                    {0, 10, 0},
                    {0, 3, 2}},
        ClosestCase{"TurnedBoxUsesItsWorldBox",
                    [](PhysicsTest& t) -> Collider* {
                        GameObject* o = t.Object("B", {});
                        // Half the size is 1, and the turn carries an edge to the top, so the
                        // bounds reach the square root of 2 in y.
                        o->transform().setEulerAngles({45, 0, 0});
                        return t.Box(o, {2, 2, 2});
                    },
                    {0, 5, 0},
                    {0, std::sqrt(2.0f), 0}},
        ClosestCase{"Ground",
                    [](PhysicsTest& t) -> Collider* {
                        // The bounds span y 0 to 5 and z 0 to 20, so (0, 9, 25) clamps to (0, 5,
                        // 20), a point that is not on the ground itself.
                        return t.Profile(t.Object("G", {}), {{0, 0, 0}, {0, 5, 10}, {0, 0, 20}});
                    },
                    {0, 9, 25},
                    {0, 5, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bounds, ContainsAndClosestPoint) {
    // The second vector is the half size, so the box runs from (0, 1, 2) to (2, 3, 4).
    const Bounds b{{1, 2, 3}, {1, 1, 1}};
    EXPECT_TRUE(b.Contains({2, 3, 4})); // on the corner
    EXPECT_FALSE(b.Contains({2.01f, 3, 4}));
    // Each axis clamps by itself: 5 drops to 2, 2.5 is inside and stays, -5 rises to 2.
    EXPECT_EQ(b.ClosestPoint({5, 2.5f, -5}), Vec3(2, 2.5f, 2));
    EXPECT_EQ(b.min(), Vec3(0, 1, 2));
    EXPECT_EQ(b.max(), Vec3(2, 3, 4));
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, CopiesOfATemplateCarryTheColliderSettingsAndNewIds) {
    GameObject* tpl = rt.CreateTemplateObject("Bomb");
    auto* sphere = tpl->AddComponent<SphereCollider>();
    sphere->radius = 2;
    sphere->center = {0, 1, 0};
    sphere->isTrigger = true;
    auto* box = tpl->AddComponent<BoxCollider>();
    box->size = {3, 4, 5};
    box->center = {0, 0, 1};
    EXPECT_EQ(world().colliderCount(), 0u); // templates are never present

    GameObject* copy = rt.Instantiate(*tpl, Vec3(0, 0, 30));
    auto* s = copy->GetComponent<SphereCollider>();
    auto* b = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(s->radius, 2);
    EXPECT_EQ(s->center, Vec3(0, 1, 0));
    EXPECT_TRUE(s->isTrigger);
    EXPECT_EQ(b->size, Vec3(3, 4, 5));
    EXPECT_EQ(b->center, Vec3(0, 0, 1));
    // The template's colliders hold ids too. The copy gets later ones, in the same component
    // order, which keeps query results in that order.
    EXPECT_GT(s->colliderId(), box->colliderId());
    EXPECT_LT(s->colliderId(), b->colliderId());
    EXPECT_EQ(world().colliderCount(), 2u);
    // The copied sphere is centred at (0, 1, 30) with radius 2 and just touches the point. The box
    // ends at y 2, so the name appears only once.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 3, 30}, 0)), (Log{"Bomb(Copy)"}));
}

TEST(ColliderFields, AreDeclaredForData) {
    const TypeInfo* sphere = TypeInfo::Find("SphereCollider");
    const TypeInfo* box = TypeInfo::Find("BoxCollider");
    // Asserted, not expected, because the loops below dereference these pointers.
    ASSERT_TRUE(sphere && box && TypeInfo::Find("ProfileCollider"));
    for (const char* f : {"isTrigger", "center", "radius"})
        EXPECT_TRUE(sphere->FindField(f)) << f;
    for (const char* f : {"isTrigger", "center", "size"})
        EXPECT_TRUE(box->FindField(f)) << f;
    EXPECT_EQ(TypeInfo::Find("Collider")->create, nullptr); // abstract: not for data
}

} // namespace
} // namespace physics_test
