// The airship gunner: which enemy it takes, how long it keeps it, and what it tells the airship.
#include "crews/Gunner.h"

#include "CrewFixture.h"
#include "CrewProbes.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Checks a gunner's two separate loops against a recording weapon. The physics step revises the
// target on the first call and every fifth one after it, choosing from the enemies of the gunner's
// side by class, range and field of fire. The frame update aims the airship's weapon at the held
// target and fires when that weapon is loaded and on target. The tests call these methods
// directly, so they can revise a target without firing or assign one without searching. The weapon
// counts aims, shots and resets, which shows what reached it.
constexpr int PLANES = 1 << static_cast<int>(Armor::Type::Aircraft);

// Slot 0 of the airship is left empty and the recording weapon sits in slot 1, so the gunner's id
// has to select it. Start is called by hand once the airship is assigned, because it reads the
// side from there. The field of fire is a cosine limit: 0.5 means 60 degrees.
class GunnerTest : public CrewFixture {
protected:
    GunnerTest() {
        GameObject* shipObject = rt.CreateObject("Airship");
        shipObject->setTag("Enemy"); // the general's side
        ship = shipObject->AddComponent<Airship>();
        gun = rt.CreateObject("Gun")->AddComponent<CrewWeapon>();
        ship->weapons = {Ref<Weapon>(), gun}; // the gunner serves index 1
        gunner = rt.CreateObject("Gunner")->AddComponent<Gunner>();
        gunner->airship = ship;
        gunner->id = 1;
        gunner->range = 10;
        gunner->angle = 0.5f; // 60 degrees either side of +z
        gunner->unitMask = PLANES;
        gunner->Start();
    }
    // n physics steps.
    void Steps(int n) {
        // Stepping the gunner directly gives exact control over which step falls on a revision.
        for (int i = 0; i < n; ++i)
            gunner->FixedUpdate();
    }

    Airship* ship = nullptr;
    CrewWeapon* gun = nullptr;
    Gunner* gunner = nullptr;
};

// Start fills in the side only when none is set, and takes the attack direction from the gunner's
// forward at that moment. The aft gunner is therefore turned before Start.
TEST_F(GunnerTest, TakesItsSideFromTheAirshipAndItsFieldOfFireFromItsPost) {
    EXPECT_EQ(gunner->fraction.get(), ours);
    auto* aft = rt.CreateObject("Aft gunner")->AddComponent<Gunner>();
    aft->airship = ship;
    aft->fraction = theirs; // set in the scene: kept
    aft->setForward({0, 0, -1});
    aft->Start();
    EXPECT_EQ(aft->fraction.get(), theirs);
    EXPECT_TRUE(math::Approximately(aft->attackDirection, Vec3(0, 0, -1)));
}

// A new target must be strictly inside both limits. At 70 degrees off the cosine is 0.34, under
// the 0.5 limit, and at 50 degrees it is 0.64. With angle 0 a foe straight up gives exactly 0 and
// is refused. The filter scales the offset by axis before measuring: from x 5 to a foe at z 9 the
// distance is 10.3 in full, but 9 once x is dropped.
TEST_F(GunnerTest, NewTargetByMaskRangeAndFieldOfFire) {
    using T = Armor::Type;
    const struct {
        const char* name;
        Vec3 gunnerAt;
        Vec3 filter;
        float angle;
        T type;
        Vec3 foeAt;
        bool chosen;
    } cases[] = {
        {"ahead and in range", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 0, 5}, true},
        {"not of the masked class", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Vehicles, {0, 0, 5}, false},
        {"out of range", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 0, 11}, false},
        {"exactly at range is out", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 0, 10}, false},
        // 70 degrees off +z toward +y
        {"70 degrees off", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 4.6985f, 1.7101f}, false},
        {"50 degrees off", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 3.8302f, 3.2139f}, true},
        {"behind", {0, 0, 0}, {0, 1, 1}, 0.5f, T::Aircraft, {0, 0, -5}, false},
        {"exactly on the edge of the field is out",
         {0, 0, 0},
         {0, 1, 1},
         0.0f,
         T::Aircraft,
         {0, 5, 0},
         false},
        // 10.3 from the gunner, but 9 from its position with x filtered out
        {"range measured with x filtered out",
         {5, 0, 0},
         {0, 1, 1},
         0.5f,
         T::Aircraft,
         {0, 0, 9},
         true},
        {"range unfiltered", {5, 0, 0}, {1, 1, 1}, 0.5f, T::Aircraft, {0, 0, 9}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loops over a copy, since RemoveUnit changes the list that units() refers to.
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        gunner->setPosition(c.gunnerAt);
        gunner->filter = c.filter;
        gunner->angle = c.angle;
        // Without this the looser rule for keeping a held target could apply instead of the rule
        // for choosing one.
        gunner->target = nullptr;
        Target& foe = Foe(c.type, c.foeAt);
        gunner->UpdateTarget();
        EXPECT_EQ(gunner->target.get(), c.chosen ? &foe : nullptr);
    }
}

// The vehicle fails the mask, and the plane at 8 wins over the nearer one at 4 because it joined
// the list earlier.
TEST_F(GunnerTest, TakesTheFirstQualifyingEnemyInListOrder) {
    Foe(Armor::Type::Vehicles, {0, 0, 3});
    Target& first = Foe(Armor::Type::Aircraft, {0, 0, 8});
    Foe(Armor::Type::Aircraft, {0, 0, 4});
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), &first);
}

// Holding is looser than choosing: a distance equal to the range and a cosine equal to the limit
// are both accepted here, though either would rule out a new target. This stops a target on the
// edge from being dropped and retaken.
TEST_F(GunnerTest, KeepsATargetToTheEdgesOfRangeAndField) {
    gunner->angle = 0;
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->UpdateTarget();
    ASSERT_EQ(gunner->target.get(), &foe);
    foe.setPosition({0, 0, 10}); // exactly at range
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), &foe);
    foe.setPosition({0, 5, 0}); // exactly square to the attack direction
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), &foe);
    EXPECT_EQ(gun->resets, 0);
}

// The distance stays 5, so only the angle can cause the drop. With no other enemy to take, the aim
// is reset.
TEST_F(GunnerTest, DropsATargetLeavingTheFieldOfFire) {
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->UpdateTarget();
    ASSERT_EQ(gunner->target.get(), &foe);
    foe.setPosition({0, 4.6985f, 1.7101f}); // 70 degrees off, still in range
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), nullptr);
    EXPECT_EQ(gun->resets, 1);
}

// Revisions fall on steps 1, 6 and 11. Step 6 finds the foe at 12, drops it and resets the weapon.
// The foe is back in reach straight away, but it is not taken again until step 11. The reset
// belongs to the change from a target to none, so the count stays at 1.
TEST_F(GunnerTest, OutOfRangeResetsTheAimOnceAndSearchesFiveStepsLater) {
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    Steps(1); // the first step revises
    ASSERT_EQ(gunner->target.get(), &foe);
    foe.setPosition({0, 0, 12});
    Steps(4);
    EXPECT_EQ(gunner->target.get(), &foe) << "revised only every fifth step";
    Steps(1);
    EXPECT_EQ(gunner->target.get(), nullptr);
    EXPECT_EQ(gun->resets, 1);
    foe.setPosition({0, 0, 5}); // back in reach at once
    Steps(4);
    EXPECT_EQ(gunner->target.get(), nullptr);
    Steps(1);
    EXPECT_EQ(gunner->target.get(), &foe);
    EXPECT_EQ(gun->resets, 1) << "no reset while the target stays none";
}

// When another enemy qualifies, the same revision moves on to it without a reset. The reset comes
// only when the second one dies and nothing is left.
TEST_F(GunnerTest, ADeadTargetIsReplacedOrResetsTheAim) {
    Target& first = Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->UpdateTarget();
    Target& second = Foe(Armor::Type::Aircraft, {0, 0, 6});
    Kill(first);
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), &second);
    EXPECT_EQ(gun->resets, 0);
    Kill(second);
    gunner->UpdateTarget();
    EXPECT_EQ(gunner->target.get(), nullptr);
    EXPECT_EQ(gun->resets, 1);
}

TEST_F(GunnerTest, AimsInTheSidePlaneAndPullsTheTriggerEveryFrame) {
    gunner->setPosition({1, 2, 3});
    Target& foe = Foe(Armor::Type::Aircraft, {4, 5, 7});
    gunner->target = &foe;
    gunner->Update();
    gunner->Update();
    ASSERT_EQ(gun->aims.size(), 2u);
    // The offset from (1, 2, 3) to (4, 5, 7) is (3, 3, 4), and the aim has its x set to zero.
    EXPECT_TRUE(math::Approximately(gun->aims[0], Vec3(0, 3, 4)));
    EXPECT_EQ(gun->shots, 2);
    gun->loaded = false; // the airship fires only an aimed, loaded weapon
    gunner->Update();
    gun->loaded = true;
    gun->onTarget = false;
    gunner->Update();
    EXPECT_EQ(gun->shots, 2);
    // Aiming goes on during the two frames that hold fire, so the weapon can still turn while it
    // is unloaded or off target.
    EXPECT_EQ(gun->aims.size(), 4u);
}

TEST_F(GunnerTest, HoldsFireWithoutALiveTargetOrASide) {
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->target = &foe;
    Kill(foe);
    gunner->Update();
    EXPECT_TRUE(gun->aims.empty());
    EXPECT_EQ(gun->shots, 0);

    // This foe is alive and would qualify, so the missing side is the only reason nothing is
    // chosen. Steps(1) is enough because the first step revises.
    Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->fraction = nullptr; // an airship whose tag names no side
    gunner->target = nullptr;
    Steps(1);
    gunner->Update();
    EXPECT_EQ(gunner->target.get(), nullptr);
    EXPECT_EQ(gun->shots, 0);
}

TEST_F(GunnerTest, DataCheckNamesABadWeaponIndexOrAMissingAirship) {
    EXPECT_TRUE(Problems(*gunner).empty());
    // The airship has two weapon slots, so -1 and 2 are the nearest indices outside the valid 0
    // and 1.
    for (int id : {-1, 2}) {
        gunner->id = id;
        EXPECT_TRUE(Names(Problems(*gunner), "id")) << id;
    }
    gunner->airship = nullptr;
    EXPECT_TRUE(Names(Problems(*gunner), "airship"));
}

// The target is live, in range and assigned directly, so the index alone keeps the gunner from
// aiming or firing. It must not fall back to the weapon in slot 1.
TEST_F(GunnerTest, ABadWeaponIndexNeverReachesAnotherWeapon) {
    gunner->id = 5;
    Target& foe = Foe(Armor::Type::Aircraft, {0, 0, 5});
    gunner->target = &foe;
    gunner->Update();
    EXPECT_TRUE(gun->aims.empty());
    EXPECT_EQ(gun->shots, 0);
}

} // namespace
