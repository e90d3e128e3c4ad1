// The landscape's height table: sample counts, nearest-sample lookups with clamped ends,
// children out of order, and profiles with no table.
#include "world/Landscape.h"

#include "engine/core/Random.h"
#include "support/RuntimeFixture.h"
#include "world/HeightGenerator.h"

#include <initializer_list>

using engine::Vec3;

namespace {

// Builds small profiles out of child objects, has Landscape sample them into a height table and
// compares the table and its lookups with heights worked out by hand or by a plain search. Most
// tests call CalculateHeightMap themselves; the last two set a start flag and run one frame
// instead. The order of the children matters throughout, because neighbouring children form the
// segments that are sampled. Profiles that give no table and the data checker's messages are
// covered too.
class LandscapeTest : public RuntimeFixture {
protected:
    // A landscape at the origin whose children are the given (z, y) points, in that order.
    Landscape* MakeProfile(std::initializer_list<engine::Vec2> points, float heightOffset = 0) {
        engine::GameObject* root = Make("Landscape");
        root->setTag(Landscape::TAG);
        int n = 0;
        for (engine::Vec2 p : points) {
            engine::GameObject* child = Make("P" + std::to_string(n++), root);
            child->transform().setPosition({0, p.y, p.x});
        }
        // Adding the component builds no table yet, so a test can still move the root or preset
        // fields before it calls CalculateHeightMap or runs a frame.
        auto* l = root->AddComponent<Landscape>();
        l->heightOffset = heightOffset;
        return l;
    }
    // The x of 7 and y of -3 appear in no expected height: a lookup depends on z alone.
    static float At(const Landscape& l, float z) { return l.GetHeight({7, -3, z}); }
};

TEST_F(LandscapeTest, SamplesEveryTenthOfAUnitUpToButNotIncludingTheEnd) {
    Landscape* l = MakeProfile({{0, 0}, {10, 5}, {20, 0}}, 1);
    l->CalculateHeightMap();
    ASSERT_EQ(l->heightMap.size(), 200u);
    EXPECT_FLOAT_EQ(l->offset, 0);
    struct Case {
        float z, expected;
    };
    // The table's last sample is z 19.9, where the slope is down to 0.05; with the offset of 1
    // that gives 1.05 for z 20 and beyond. Between samples the nearest one counts: 0.04 takes
    // sample 0 (height 1), while 0.05 rounds up to sample 1 (0.05 + 1).
    for (Case c : {Case{5, 3.5f}, Case{10, 6}, Case{20, 1.05f}, Case{500, 1.05f}, Case{-4, 1},
                   Case{0.04f, 1}, Case{0.05f, 1.05f}, Case{19.94f, 1.05f}}) {
        SCOPED_TRACE(c.z);
        EXPECT_NEAR(At(*l, c.z), c.expected, 1e-4f);
    }
}

TEST_F(LandscapeTest, TableStartsAtTheFirstPointAndUsesWorldPositions) {
    Landscape* l = MakeProfile({{-3, 2}, {-1, 4}});
    l->transform().setPosition({0, 10, 0}); // children move with it
    l->CalculateHeightMap();
    EXPECT_FLOAT_EQ(l->offset, -3);
    ASSERT_EQ(l->heightMap.size(), 20u);
    // The point's own 2 plus the root's 10; z -2 is then halfway between 12 and 14.
    EXPECT_NEAR(l->heightMap[0], 12, 1e-4f);
    EXPECT_NEAR(At(*l, -2), 13, 1e-4f);
}

TEST_F(LandscapeTest, ChildrenOutOfOrderTakeTheFirstSegmentInChildOrder) {
    // 0 -> 10 rises to 5; 10 -> 4 runs backwards and contains no sample; 4 -> 20 is level at 2.
    // z 5 lies in the first and the third: the first wins.
    Landscape* l = MakeProfile({{0, 0}, {10, 5}, {4, 2}, {20, 2}});
    l->CalculateHeightMap();
    // The table's length comes from the first and last child alone: z 0 to 20 in tenths.
    ASSERT_EQ(l->heightMap.size(), 200u);
    // The first segment gives 2.5 here, the third would give 2.
    EXPECT_NEAR(At(*l, 5), 2.5f, 1e-4f);
    EXPECT_NEAR(At(*l, 15), 2, 1e-4f);
    Landscape::Segment backwards({0, 5, 10}, {0, 2, 4});
    EXPECT_FALSE(backwards.Contains(7));
    EXPECT_FALSE(backwards.Contains(10));
}

TEST_F(LandscapeTest, InOrderTablesMatchTheFirstContainingSegmentRule) {
    // The in-order build walks a cursor; it must give what searching every segment in child
    // order gives, vertical steps and repeated points included.
    engine::Random::Seed(11);
    // The fixed seed makes the twenty random profiles the same on each run.
    for (int profile = 0; profile < 20; ++profile) {
        SCOPED_TRACE(profile);
        engine::GameObject* root = Make("Landscape");
        float z = engine::Random::Range(-50.0f, 50.0f);
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* p = Make("P", root);
            p->transform().setPosition({0, engine::Random::Range(-5.0f, 5.0f), z});
            // About one point in five stays at the z of the one before, which makes a vertical
            // step. z never decreases, so the profile stays in order.
            z += engine::Random::Value() < 0.2f ? 0.0f : engine::Random::Range(0.05f, 7.0f);
        }
        auto* l = root->AddComponent<Landscape>();
        l->CalculateHeightMap();
        auto points = l->childrenPosition();
        for (size_t i = 0; i < l->heightMap.size(); ++i) {
            // The comparison below is exact, so the sample's z has to be computed in floats just
            // as the table does it; a running sum of tenths could drift away from it.
            float sz = static_cast<float>(i) * Landscape::ACCURACY + l->offset;
            float expected = 0;
            for (size_t k = 0; k + 1 < points.size(); ++k) {
                Landscape::Segment s(points[k], points[k + 1]);
                if (s.Contains(sz)) {
                    expected = s.Interp(sz).y;
                    break;
                }
            }
            ASSERT_EQ(l->heightMap[i], expected) << "sample " << i;
        }
    }
}

TEST_F(LandscapeTest, FewerThanTwoPointsGiveAnEmptyTableAndHeightOffsetOnly) {
    for (int points : {0, 1}) {
        SCOPED_TRACE(points);
        Landscape* l = points == 0 ? MakeProfile({}, 2.5f) : MakeProfile({{3, 9}}, 2.5f);
        // Stale values show what the early exit touches: the table is cleared, the offset is not.
        // A lookup in the empty table then returns heightOffset alone, even at z 3, where the
        // single point has height 9.
        l->offset = 42;
        l->heightMap = {1, 2, 3};
        l->CalculateHeightMap();
        EXPECT_TRUE(l->heightMap.empty());
        EXPECT_FLOAT_EQ(l->offset, 42); // left as it was
        EXPECT_FLOAT_EQ(At(*l, 3), 2.5f);
        EXPECT_FALSE(l->ProfileIsReversed());
    }
}

TEST_F(LandscapeTest, ReversedProfileGivesAnEmptyTableAndIsDetected) {
    // The heights stay inside the band the validator accepts, so the reversed direction is the
    // only problem and the count below is one.
    Landscape* l = MakeProfile({{20, -5}, {10, -4.5f}, {0, -5}}, 0.5f);
    EXPECT_TRUE(l->ProfileIsReversed());
    l->CalculateHeightMap();
    EXPECT_TRUE(l->heightMap.empty());
    EXPECT_FLOAT_EQ(At(*l, 10), 0.5f);
    // The data checker's validator reports it.
    std::vector<std::string> problems;
    Landscape::StaticType().validate(*l, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("lies left of its first"), std::string::npos);
    EXPECT_FALSE(MakeProfile({{0, 1}, {5, 1}})->ProfileIsReversed());
}

TEST_F(LandscapeTest, ProfileOutsideTheGroundsBandIsReported) {
    // The pilots' bands are set against the ground's top: a hill above it flies them into it.
    struct Case {
        float y;
        bool reported;
    };
    // Both ends of the band are allowed: -4.0 and -6.5 pass, -3.9 and -6.6 are reported.
    for (const Case c : {Case{-5.0f, false}, Case{-4.0f, false}, Case{-6.5f, false},
                         Case{-3.9f, true}, Case{-6.6f, true}, Case{2.0f, true}}) {
        SCOPED_TRACE(c.y);
        // The outer points lie within the band, so only the middle one, index 1 at z 5, can be
        // reported.
        Landscape* l = MakeProfile({{0, -5}, {5, c.y}, {10, -5}});
        std::vector<std::string> problems;
        Landscape::StaticType().validate(*l, problems);
        // Joined into one string, the messages can be searched whatever their number or order, and
        // a failure prints them all.
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        EXPECT_EQ(all.find("the ground lies in [-6.5, -4.0]") != std::string::npos, c.reported)
            << all;
        if (c.reported) {
            EXPECT_NE(all.find("point 1 (z = 5"), std::string::npos) << all;
        }
    }
}

TEST_F(LandscapeTest, VerticalStepTakesItsLeftPointInsteadOfNaN) {
    // Interpolating between two points at the same z would divide zero by zero, and the NaN would
    // end up in sample 0.
    Landscape* l = MakeProfile({{0, 0}, {0, 5}, {10, 5}});
    l->CalculateHeightMap();
    ASSERT_EQ(l->heightMap.size(), 100u);
    EXPECT_FLOAT_EQ(l->heightMap[0], 0); // z 0 lies in the zero-length first segment
    EXPECT_NEAR(At(*l, 5), 5, 1e-4f);
}

TEST_F(LandscapeTest, BuildsAtStartOnlyWhenAskedAndIsFoundByTag) {
    Landscape* l = MakeProfile({{0, 0}, {1, 1}});
    Landscape* other = MakeProfile({{0, 0}, {1, 1}});
    // MakeProfile tags both objects; without its tag this one cannot be what Find returns.
    other->gameObject().setTag("");
    l->calculateAtStart = true;
    Frames(1);
    EXPECT_EQ(l->heightMap.size(), 10u);
    EXPECT_TRUE(other->heightMap.empty());
    EXPECT_EQ(Landscape::Find(), l);
}

TEST_F(LandscapeTest, GeneratorRerollsHeightsExceptIgnoredPointsAndRebuildsTheTable) {
    engine::Random::Seed(3);
    engine::GameObject* root = Make("Generator");
    root->transform().setPosition({0, 10, 0});
    std::vector<engine::Transform*> points;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* p = Make("P" + std::to_string(i), root);
        p->transform().setPosition({1, 0, i * 5.0f});
        points.push_back(&p->transform());
    }
    // calculateAtStart is left unset here, so the table checked at the end comes from the
    // generator's rebuild.
    auto* ground = root->AddComponent<Landscape>();
    auto* gen = root->AddComponent<HeightGenerator>();
    gen->interval = {2, 4};
    gen->landscape = ground;
    gen->ignorePoints = {points[0], points[3]};
    gen->generateAtStart = true;
    Frames(1);
    // The ignored points keep the world height of 0 they were given, although their root is at 10.
    EXPECT_FLOAT_EQ(points[0]->position().y, 0);
    EXPECT_FLOAT_EQ(points[3]->position().y, 0);
    for (int i : {1, 2, 4}) {
        SCOPED_TRACE(i);
        float y = points[i]->position().y;
        // The interval counts from the root: 10 + 2 to 10 + 4.
        EXPECT_GE(y, 12);
        EXPECT_LE(y, 14);
        EXPECT_FLOAT_EQ(points[i]->position().x, 1);
        EXPECT_FLOAT_EQ(points[i]->position().z, i * 5.0f);
    }
    ASSERT_EQ(ground->heightMap.size(), 200u);
    // z 5 falls on a sample, so the lookup must give the new height of point 1; a table built
    // before the reroll would still hold the old 0.
    EXPECT_NEAR(ground->GetHeight({0, 0, 5}), points[1]->position().y, 1e-4f);
}

} // namespace
