// Roads: the curve through the control points, the ribbon's samples, vertices and texture
// coordinates, the authoring of points, and a road that follows points the height generator
// moved.
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/RuntimeFixture.h"
#include "world/Curve3D.h"
#include "world/HeightGenerator.h"
#include "world/RoadBulder.h"
#include "world/RoadPoint.h"

namespace {

using engine::Vec2;
using engine::Vec3;

bool Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    return glm::length(a - b) < tolerance;
}

TEST(Curve3D, PassesItsEndsByTheNumberOfPoints) {
    const Vec3 a{0, 0, 0}, b{0, 2, 4}, c{0, 0, 8}, d{0, 4, 12}, e{0, 0, 16};
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        float t;
        Vec3 expected;
    } cases[] = {
        {"none", {}, 0.5f, {0, 0, 0}},
        {"one", {b}, 0.7f, b},
        {"two: linear", {a, c}, 0.25f, {0, 0, 2}},
        {"two: clamped", {a, c}, 1.5f, c},
        {"three: Bezier middle", {a, b, c}, 0.5f, {0, 1, 4}},
        {"four: starts at the second", {a, b, c, d}, 0, b},
        {"four: ends at the third", {a, b, c, d}, 1, c},
        {"five: the middle point at half", {a, b, c, d, e}, 0.5f, c},
        // Catmull-Rom at u = 0.5 of the span b..c: (-a + 9b + 9c - d) / 16.
        {"four: inside the span", {a, b, c, d}, 0.5f, (-a + 9.0f * b + 9.0f * c - d) / 16.0f},
        {"four: a parameter below 0 stays on the spline",
         {a, b, c, d},
         -0.5f,
         0.5f * ((-a + 3.0f * b - 3.0f * c + d) * -0.125f +
                 (2.0f * a - 5.0f * b + 4.0f * c - d) * 0.25f + (-a + c) * -0.5f + 2.0f * b)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_TRUE(Near(Curve3D(k.points).Interp(k.t), k.expected));
    }
    EXPECT_FLOAT_EQ(Curve3D({a, b, c}).length(), 2 * std::sqrt(20.0f));
    EXPECT_FLOAT_EQ(Curve3D().length(), 0);
}

class RoadTest : public RuntimeFixture {
protected:
    RoadBulder* MakeRoad(std::initializer_list<Vec3> at, Vec3 roadAt = Vec3(0)) {
        engine::GameObject* o = Make("Road");
        o->transform().setPosition(roadAt);
        o->AddComponent<engine::MeshFilter>();
        auto* road = o->AddComponent<RoadBulder>();
        for (Vec3 p : at)
            road->AddPoint(p);
        return road;
    }
    static const engine::Mesh& MeshOf(RoadBulder* road) {
        return *road->GetComponent<engine::MeshFilter>()->sharedMesh();
    }
};

TEST_F(RoadTest, AStraightRoadOfTenUnitsHasTwentySamplesFlatInDepth) {
    RoadBulder* road = MakeRoad({{0, 0, 0}, {0, 0, 10}});
    road->BuildRoad();
    const engine::Mesh& m = MeshOf(road);
    ASSERT_EQ(m.vertices().size(), 40u);
    EXPECT_EQ(m.triangles().size(), 19u * 6);
    ASSERT_EQ(m.normals().size(), 40u);
    // Sample i at z = 10 i / 19; the default normal turns the direction (+z) into +x: left in
    // front of the curve, right behind it, height / 2 each.
    for (int i : {0, 7, 19}) {
        SCOPED_TRACE(i);
        float z = 10.0f * static_cast<float>(i) / 19;
        EXPECT_TRUE(Near(m.vertices()[static_cast<size_t>(2 * i)], {0.5f, 0, z}));
        EXPECT_TRUE(Near(m.vertices()[static_cast<size_t>(2 * i + 1)], {-0.5f, 0, z}));
    }
    // u alternates by sample, v is 0 on the left edge and 1 on the right.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.uv()[static_cast<size_t>(2 * i)], Vec2(static_cast<float>(i % 2), 0));
        EXPECT_EQ(m.uv()[static_cast<size_t>(2 * i + 1)], Vec2(static_cast<float>(i % 2), 1));
    }
    const std::vector<int> firstQuad{0, 1, 2, 2, 1, 3};
    EXPECT_EQ(std::vector<int>(m.triangles().begin(), m.triangles().begin() + 6), firstQuad);
}

TEST_F(RoadTest, ABandStandingInTheSideViewIsWoundForTheSideCamera) {
    RoadBulder* road = MakeRoad({{0, 0, 0}, {0, 0, 4}});
    road->normal = {1, 0, 0}; // across = the direction pitched down: -y
    road->height = 0.4f;
    road->width = 1;
    road->BuildRoad();
    const engine::Mesh& m = MeshOf(road);
    ASSERT_EQ(m.vertices().size(), 8u);
    EXPECT_TRUE(Near(m.vertices()[0], {0, -0.2f, 0}));
    EXPECT_TRUE(Near(m.vertices()[1], {0, 0.2f, 0}));
    // Seen along -x (z right, y up), every triangle runs clockwise: a front face.
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        Vec3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
             c = v[static_cast<size_t>(t[i + 2])];
        EXPECT_LT((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y), 0) << i / 3;
    }
}

TEST_F(RoadTest, TooShortAPolygonOrABadWidthGivesAnEmptyRoad) {
    struct Case {
        const char* what;
        float width;
    } cases[] = {{"shorter than two samples", 0.6f}, {"no width (bad data)", 0}, {"negative", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoadBulder* road = MakeRoad({{0, 0, 0}, {0, 0, 1}});
        road->width = c.width;
        road->BuildRoad();
        EXPECT_TRUE(MeshOf(road).vertices().empty());
        EXPECT_TRUE(MeshOf(road).triangles().empty());
    }
    EXPECT_EQ(engine::TypeInfo::Validate(*MakeRoad({})).size(), 0u);
    RoadBulder* bad = MakeRoad({});
    bad->width = 0;
    ASSERT_EQ(engine::TypeInfo::Validate(*bad).size(), 1u);
    EXPECT_EQ(engine::TypeInfo::Validate(*bad)[0].rfind("width:", 0), 0u);
}

TEST_F(RoadTest, FourPointsStartTheRoadAtTheSecondAndEndItAtTheThird) {
    // The road stands at y 2: its vertices are in its own space.
    RoadBulder* road = MakeRoad({{0, 0, -5}, {0, 1, 0}, {0, 1, 5}, {0, 0, 10}}, {0, 2, 0});
    road->width = 1;
    road->BuildRoad();
    const auto& v = MeshOf(road).vertices();
    ASSERT_GE(v.size(), 4u);
    EXPECT_TRUE(Near((v[0] + v[1]) / 2.0f, {0, -1, 0}));
    EXPECT_TRUE(Near((v[v.size() - 2] + v.back()) / 2.0f, {0, -1, 5}));
}

TEST_F(RoadTest, PointsAreNamedInOrderAndRenamedWithoutGaps) {
    RoadBulder* road = MakeRoad({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    auto names = [&] {
        std::vector<std::string> n;
        for (RoadPoint* p : road->points())
            n.push_back(p->gameObject().name());
        return n;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Point0", "Point1", "Point2", "Point3"}));
    road->RemovePoint(road->points()[1]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Point0", "Point1", "Point2"}));
    EXPECT_FLOAT_EQ(road->points()[1]->position().z, 2);
    // A point adds the next one ahead along its forward axis, with its own step.
    RoadPoint* last = road->points().back();
    last->setForward({0, 1, 0});
    last->distance = 2;
    RoadPoint* next = last->AddPoint();
    EXPECT_EQ(next->gameObject().name(), "Point3");
    EXPECT_EQ(next->parent(), &road->transform());
    EXPECT_TRUE(Near(next->position(), {0, 2, 3}));
    EXPECT_TRUE(Near(next->forward(), {0, 1, 0}));
    EXPECT_FLOAT_EQ(next->distance, 2);
    road->BuildRoad();
    road->Clear();
    EXPECT_TRUE(road->points().empty());
    EXPECT_TRUE(MeshOf(road).vertices().empty());
}

TEST_F(RoadTest, ARoadFollowsThePointsTheHeightGeneratorMoved) {
    engine::Random::Seed(4);
    RoadBulder* road = MakeRoad({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    road->width = 1;
    auto* generator = road->gameObject().AddComponent<HeightGenerator>();
    generator->interval = {2, 3};
    generator->roadBulder = road;
    Frames(1); // the road is built before its first frame, flat
    EXPECT_NEAR(MeshOf(road).vertices()[0].y, 0, 1e-5f);
    generator->Generate();
    // Every sample now lies within the new heights, and the first on the first point.
    const auto& v = MeshOf(road).vertices();
    ASSERT_FALSE(v.empty());
    EXPECT_NEAR((v[0].y + v[1].y) / 2, road->points()[0]->position().y, 1e-4f);
    for (const Vec3& p : v) {
        EXPECT_GE(p.y, 2 - 1e-4f);
        EXPECT_LE(p.y, 3 + 1e-4f);
    }
}

} // namespace
