// Structures: they join the side of their tag, and on the killing hit the collider goes off,
// the view plays its explosion and hides, and the structure stops being alive for good.
#include "combat/Structure.h"

#include "WeaponsFixture.h"
#include "combat/Fraction.h"
#include "combat/UnitAnimationClip.h"
#include "combat/UnitView.h"
#include "engine/core/FieldCodecs.h"

namespace {

class CountingClip : public UnitAnimationClip {
    SKY_COMPONENT(CountingClip, UnitAnimationClip)
public:
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(CountingClip) {}

class StructureTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        side = Object("Foe side", {}, "Foe")->AddComponent<Fraction>();
        engine::GameObject* o = Object("Barracks", {0, -5, 10}, "Foe", Mount::HITABLE);
        collider = Sphere(o, 1);
        engine::GameObject* v = Object("View");
        v->transform().SetParent(&o->transform());
        view = v->AddComponent<UnitView>();
        clip = v->AddComponent<CountingClip>();
        view->explodeClip = clip;
        hut = o->AddComponent<Structure>();
        hut->armor.type = Armor::Type::Structure;
        hut->armor.health = 30;
        hut->structureCollider = collider;
        hut->view = view;
        hut->onDestroyed.Subscribe(nullptr, 1, [this](Target&) { ++destroyed; });
        Frame();
    }
    Fraction* side = nullptr;
    engine::SphereCollider* collider = nullptr;
    UnitView* view = nullptr;
    CountingClip* clip = nullptr;
    Structure* hut = nullptr;
    int destroyed = 0;
};

TEST_F(StructureTest, JoinsTheSideOfItsTag) {
    ASSERT_EQ(side->units().size(), 1u);
    EXPECT_EQ(side->units()[0].get(), hut);
}

TEST_F(StructureTest, KillingHitLeavesAWreckThatTakesNoMore) {
    hut->Hit(Damage(20), {0, -5, 10});
    EXPECT_TRUE(hut->isAlive());
    EXPECT_EQ(destroyed, 0);
    hut->Hit(Damage(20), {0, -5, 10});
    EXPECT_FALSE(hut->isAlive());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(clip->plays, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(hut->gameObject().activeSelf()) << "the wreck stays in the scene";
    hut->Hit(Damage(20), {0, -5, 10});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(clip->plays, 1);
}

// The wreck is a child of the structure outside its view: hidden by nothing but the view, it
// shows once the view hides, and the structure is off its side's list.
TEST_F(StructureTest, DestroyedItStaysLeavesItsSideAndShowsItsWreck) {
    engine::GameObject* wreck = Object("Wreck");
    wreck->transform().SetParent(&hut->gameObject().transform());
    hut->Hit(Damage(40), {0, -5, 10});
    EXPECT_FALSE(hut->isAlive());
    EXPECT_TRUE(side->units().empty()) << "no longer counted alive by its side";
    EXPECT_TRUE(wreck->activeInHierarchy());
    EXPECT_FALSE(view->gameObject().activeInHierarchy());
    Frames(5);
    EXPECT_TRUE(hut->gameObject().activeInHierarchy()) << "it is never pooled";
}

TEST_F(StructureTest, WithoutItsHitVolumeTheDataIsRefused) {
    hut->structureCollider = nullptr;
    EXPECT_EQ(Problems(*hut).size(), 1u);
}

} // namespace
