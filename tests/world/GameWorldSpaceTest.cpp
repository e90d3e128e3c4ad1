// The playing field: clamping into the rectangle, wrapping across the portal borders, and the
// ground check.
#include "world/GameWorldSpace.h"

#include "support/Matchers.h"
#include "support/RuntimeFixture.h"
#include "world/Landscape.h"

using engine::Vec3;

namespace {

using skyreel_test::VecNear;

class GameWorldSpaceTest : public RuntimeFixture {
protected:
    GameWorldSpace* MakeField(Vec3 at, engine::Vec2 area, engine::Vec2 center, float portal) {
        engine::GameObject* o = Make("Field");
        o->SetActive(false);
        o->setTag(GameWorldSpace::TAG);
        o->transform().setPosition(at);
        auto* f = o->AddComponent<GameWorldSpace>();
        f->area = area;
        f->center = center;
        f->portalBorder = portal;
        o->SetActive(true); // created with its scene data, as a loaded scene would be
        return f;
    }
};

TEST_F(GameWorldSpaceTest, ClampsIntoTheFieldOnThePlayPlane) {
    GameWorldSpace* f = MakeField({0, 0, 0}, {20, 8}, {0, 2}, 30);
    EXPECT_EQ(GameWorldSpace::Find(), f);
    EXPECT_THAT(f->UpdatePosition({3, 15, -25}, false), VecNear(engine::Vec3(0, 10, -20)));
    EXPECT_THAT(f->UpdatePosition({3, -15, 25}, false), VecNear(engine::Vec3(0, -6, 20)));
    EXPECT_THAT(f->UpdatePosition({3, 4, 5}, false), VecNear(engine::Vec3(0, 4, 5)));
}

TEST_F(GameWorldSpaceTest, FieldCentreIsOffsetFromTheObjectButPortalsAreNot) {
    // center.x runs along z: the field spans z 110 +- 20 around an object at z 100; the portals
    // stay at 100 +- 30.
    GameWorldSpace* f = MakeField({0, 5, 100}, {20, 8}, {10, 2}, 30);
    EXPECT_FLOAT_EQ(f->left(), 90);
    EXPECT_FLOAT_EQ(f->right(), 130);
    EXPECT_FLOAT_EQ(f->top(), 15);
    EXPECT_FLOAT_EQ(f->bottom(), -1);
    EXPECT_FLOAT_EQ(f->leftPortalBorder(), 70);
    EXPECT_FLOAT_EQ(f->rightPortalBorder(), 130);
}

TEST_F(GameWorldSpaceTest, PortalJumpersWrapAcrossTheBordersAndKeepXAndY) {
    GameWorldSpace* f = MakeField({0, 0, 0}, {20, 8}, {0, 2}, 30);
    struct Case {
        float z, expected;
    };
    for (Case c : {Case{31, -30}, Case{-31, 30}, Case{30, 30}, Case{-30, -30}, Case{12, 12}}) {
        SCOPED_TRACE(c.z);
        EXPECT_THAT(f->UpdatePosition({2, 50, c.z}, true),
                    VecNear(engine::Vec3(2, 50, c.expected)));
    }
}

TEST_F(GameWorldSpaceTest, CheckHeightIsStrictlyAboveTheGround) {
    GameWorldSpace* f = MakeField({0, 0, 0}, {20, 8}, {0, 2}, 30);
    EXPECT_TRUE(f->CheckHeight({0, -100, 0})); // no landscape: nothing is under ground
    auto* ground = Make("Ground")->AddComponent<Landscape>();
    ground->heightMap = {1, 1, 1};
    ground->heightOffset = 0.5f;
    f->landscape = ground;
    EXPECT_TRUE(f->CheckHeight({0, 1.6f, 0.1f}));
    EXPECT_FALSE(f->CheckHeight({0, 1.5f, 0.1f}));
    EXPECT_FALSE(f->CheckHeight({0, 0, 0.1f}));
}

} // namespace
