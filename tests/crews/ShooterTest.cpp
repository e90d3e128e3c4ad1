// The turret crew: its side, its target, its lead, and its end with the turret.
#include "crews/Shooter.h"

#include "CrewFixture.h"
#include "CrewProbes.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A unit mask has one bit per armor type, at the position of the type's enum value, so masks for
// several types can be or-ed together.
constexpr int PLANES = 1 << static_cast<int>(Armor::Type::Aircraft);

// Turret, gun and crew sit on one object. The tests call the crew's steps directly and read the
// outcome from its target and from the aims, shots and resets the gun has recorded.
class ShooterTest : public CrewFixture {
protected:
    // The tag has to be set before Start, because Start looks up the crew's side from it.
    ShooterTest() {
        GameObject* o = rt.CreateObject("Turret");
        o->setTag("Enemy");
        turret = o->AddComponent<Turret>();
        gun = o->AddComponent<CrewWeapon>();
        turret->weapon = gun;
        shooter = o->AddComponent<Shooter>();
        shooter->turret = turret;
        shooter->range = 10;
        shooter->unitMask = PLANES;
        shooter->Start();
    }
    // The target is revised on the first step and then on every fifth one after it: steps 1, 6, 11
    // and so on.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            shooter->FixedUpdate();
    }
    Turret* turret = nullptr;
    CrewWeapon* gun = nullptr;
    Shooter* shooter = nullptr;
};

TEST_F(ShooterTest, FindsItsSideByItsOwnTagUnlessSet) {
    EXPECT_EQ(shooter->fraction.get(), ours);
    GameObject* o = rt.CreateObject("Other turret");
    o->setTag("Enemy");
    auto* other = o->AddComponent<Shooter>();
    // The tag alone would give this crew the other side, so Start must leave a side that is
    // already set untouched.
    other->fraction = theirs;
    other->Start();
    EXPECT_EQ(other->fraction.get(), theirs);
}

TEST_F(ShooterTest, TakesTheFirstMaskedEnemyStrictlyInRange) {
    Foe(Armor::Type::Vehicles, {0, 0, 2});  // not a plane
    Foe(Armor::Type::Aircraft, {0, 0, 10}); // at range: out
    // Its distance is sqrt(36 + 36), about 8.5, so it is in range. The foe added next is nearer at
    // 3 but must lose, as the search stops at the first match.
    Target& first = Foe(Armor::Type::Aircraft, {0, 6, 6});
    Foe(Armor::Type::Aircraft, {0, 0, 3});
    shooter->UpdateTarget();
    EXPECT_EQ(shooter->target.get(), &first);
}

TEST_F(ShooterTest, KeepsItsTargetToRangeAndDropsItBeyondWithOneReset) {
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    Steps(1);
    ASSERT_EQ(shooter->target.get(), &foe);
    Target& nearer = Foe(Armor::Type::Aircraft, {0, 0, 1});
    foe.setPosition({0, 0, 10}); // exactly at range: kept, not swapped for a nearer one
    Steps(5);
    EXPECT_EQ(shooter->target.get(), &foe);
    foe.setPosition({0, 0, 10.5f});
    Steps(4);
    EXPECT_EQ(shooter->target.get(), &foe) << "revised only every fifth step";
    Steps(1);
    EXPECT_EQ(shooter->target.get(), nullptr);
    EXPECT_EQ(gun->resets, 1);
    // The drop at step 11 left the target empty although the nearer foe was in range. The search
    // waits for the next revision, at step 16.
    Steps(5);
    EXPECT_EQ(shooter->target.get(), &nearer);
    EXPECT_EQ(gun->resets, 1);
}

TEST_F(ShooterTest, ADeadTargetIsReplacedOrResetsTheAim) {
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    shooter->UpdateTarget();
    Kill(foe);
    shooter->UpdateTarget();
    EXPECT_EQ(shooter->target.get(), nullptr);
    EXPECT_EQ(gun->resets, 1);
    shooter->UpdateTarget(); // none stays none: no second reset
    EXPECT_EQ(gun->resets, 1);
}

TEST_F(ShooterTest, AimsAtTheLedPointInTheSidePlane) {
    shooter->advance = 2;
    // The lead is 2 along the foe's direction, so z goes from 8 to 8 - 2 = 6. The foe's x of 2
    // does not reach the aim, which stays at x 0.
    Target& foe = Foe(Armor::Type::Aircraft, {2, 3, 8}, {0, 0, -1});
    shooter->target = &foe;
    shooter->Update();
    ASSERT_EQ(gun->aims.size(), 1u);
    EXPECT_TRUE(math::Approximately(gun->aims[0], Vec3(0, 3, 6)));
    EXPECT_EQ(gun->shots, 1) << "the turret fires by itself once aimed and loaded";
    Kill(foe);
    shooter->Update();
    EXPECT_EQ(gun->aims.size(), 1u);
}

TEST_F(ShooterTest, StopsForGoodWhenItsTurretIsDestroyed) {
    ASSERT_TRUE(shooter->enabled());
    turret->Explode();
    EXPECT_FALSE(shooter->enabled());
}

TEST_F(ShooterTest, WithoutASideItNeverTargets) {
    GameObject* o = rt.CreateObject("Stray turret");
    o->setTag("Nobody");
    auto* stray = o->AddComponent<Shooter>();
    stray->turret = turret;
    stray->range = 10;
    stray->unitMask = PLANES;
    stray->Start();
    // This foe is in range and of the wanted type, so the missing side alone keeps the target
    // empty.
    Foe(Armor::Type::Aircraft, {0, 0, 5});
    stray->FixedUpdate();
    EXPECT_EQ(stray->target.get(), nullptr);
}

TEST_F(ShooterTest, DataCheckNamesAMissingTurret) {
    EXPECT_TRUE(Problems(*shooter).empty());
    shooter->turret = nullptr;
    EXPECT_TRUE(Names(Problems(*shooter), "turret"));
}

} // namespace
