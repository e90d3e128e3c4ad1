// The ground crew: when it looks for a target, where it drives without one, and how it fights.
#include "crews/Soldier.h"

#include "CrewFixture.h"
#include "CrewProbes.h"
#include "flight/LandscapeMovement.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr int TANKS = 1 << static_cast<int>(Armor::Type::Vehicles);

// The unit and movement here are probes: the tests put the movement in a state, let the crew
// decide, and count the moves, stops, aims, shots and resets it asked of the unit.
class SoldierTest : public CrewFixture {
protected:
    // The side comes from the commander handed over here, not from a tag as with the turret crew.
    // The range and mask are plain fields, read when the crew decides.
    SoldierTest() {
        GameObject* o = rt.CreateObject("Tank");
        unit = o->AddComponent<CrewUnit>();
        movement = o->AddComponent<CrewMovement>();
        unit->movement = movement;
        soldier = o->AddComponent<Soldier>();
        soldier->unit = unit;
        soldier->range = 8;
        soldier->unitMask = TANKS;
        soldier->InitComander(*general);
    }
    // The crew decides on the first step and then on every tenth one after it: steps 1, 11, 21 and
    // so on.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            soldier->FixedUpdate();
    }
    CrewUnit* unit = nullptr;
    CrewMovement* movement = nullptr;
    Soldier* soldier = nullptr;
};

TEST_F(SoldierTest, AStoppedUnitSetsOffTowardTheAttackPoint) {
    // The expected forward and move direction depend only on which side the point lies. The
    // starting facing decides just whether a half turn is needed to get there.
    const struct {
        const char* name;
        float facingZ;
        float pointZ;
        float forwardAfter; // z of the unit's forward once it has set off
        float moveZ;
    } cases[] = {
        {"point ahead", 1, 50, 1, 1},
        {"point behind: turns round first", 1, -50, -1, -1},
        {"facing away from a point ahead: turns round", -1, 50, 1, 1},
        {"facing toward a point behind", -1, -50, -1, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one unit, so its records and state are put back each time. A unit left
        // in the Move state would get no order at all.
        unit->moves.clear();
        unit->resets = 0;
        movement->state = Movement::State::Stop;
        unit->setForward({0, 0, c.facingZ});
        // The commander was handed over in the constructor, before the point moved, so the crew
        // has to read the point afresh at each decision.
        rally->setPosition({0, 0, c.pointZ});
        soldier->Decide();
        EXPECT_NEAR(unit->forward().z, c.forwardAfter, 1e-4f);
        EXPECT_NEAR(unit->forward().y, 0, 1e-4f) << "turned about its own up axis";
        ASSERT_EQ(unit->moves.size(), 1u);
        EXPECT_TRUE(math::Approximately(unit->moves[0], Vec3(0, 0, c.moveZ)));
        EXPECT_EQ(unit->resets, 1);
    }
}

TEST_F(SoldierTest, AMovingUnitWithoutATargetKeepsGoing) {
    movement->state = Movement::State::Move;
    rally->setPosition({0, 0, -50}); // even with the point behind
    Vec3 facing = unit->forward();
    soldier->Decide();
    EXPECT_TRUE(unit->moves.empty());
    EXPECT_EQ(unit->stops, 0);
    EXPECT_TRUE(math::Approximately(unit->forward(), facing));
}

TEST_F(SoldierTest, FindsTargetsByMaskAndRange) {
    using T = Armor::Type;
    // The range is 8 and the bound is strict: a foe at 5 is taken, in front or behind, while one
    // at exactly 8 is not.
    const struct {
        const char* name;
        T type;
        Vec3 foeAt;
        bool chosen;
    } cases[] = {
        {"a tank in range", T::Vehicles, {0, 0, 5}, true},
        {"a tank behind in range", T::Vehicles, {0, 0, -5}, true},
        {"a plane is not wanted", T::Aircraft, {0, 0, 5}, false},
        {"at range is out", T::Vehicles, {0, 0, 8}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop walks a copy of the list, so removing units cannot disturb the iteration.
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        // Foes of earlier cases are only taken off the list, not killed, so a target still held
        // from the last case has to be cleared as well.
        soldier->target = nullptr;
        Target& foe = Foe(c.type, c.foeAt);
        soldier->Decide();
        EXPECT_EQ(soldier->target.get(), c.chosen ? &foe : nullptr);
    }
}

TEST_F(SoldierTest, ATargetFoundWhileMovingStopsTheUnitWhichFiresFromWhereItStands) {
    movement->state = Movement::State::Move;
    Target& foe = Foe(Armor::Type::Vehicles, {0, 3, 4});
    soldier->Decide();
    EXPECT_EQ(soldier->target.get(), &foe);
    EXPECT_EQ(unit->stops, 1);
    EXPECT_TRUE(unit->moves.empty());
    ASSERT_EQ(unit->aims.size(), 1u);
    // The unit is given a direction of length 1, not a point: (0, 3, 4) divided by its length 5 is
    // (0, 0.6, 0.8).
    EXPECT_TRUE(math::Approximately(unit->aims[0], Vec3(0, 0.6f, 0.8f)));
    EXPECT_EQ(unit->shots, 1);
    soldier->Decide(); // already stopped: no second stop, fires again
    EXPECT_EQ(unit->stops, 1);
    EXPECT_EQ(unit->shots, 2);
}

// The crew decides at steps 1, 11 and 21. Step 1 finds the foe and fires, step 11 drops it without
// a shot or a move, and step 21 finds nothing and sets off.
TEST_F(SoldierTest, ATargetOutOfRangeIsDroppedAndTheUnitSetsOffOnlyAtTheNextCheck) {
    Target& foe = Foe(Armor::Type::Vehicles, {0, 0, 5});
    Steps(1);
    ASSERT_EQ(soldier->target.get(), &foe);
    foe.setPosition({0, 0, 9});
    Steps(9);
    EXPECT_EQ(soldier->target.get(), &foe) << "decides only every tenth step";
    Steps(1);
    EXPECT_EQ(soldier->target.get(), nullptr);
    EXPECT_EQ(unit->shots, 1) << "no shot at a target out of range";
    EXPECT_TRUE(unit->moves.empty()) << "stays stopped until the next check";
    Steps(10);
    EXPECT_EQ(unit->moves.size(), 1u);
}

TEST_F(SoldierTest, ADeadTargetIsReplacedAtTheNextCheck) {
    Target& first = Foe(Armor::Type::Vehicles, {0, 0, 5});
    soldier->Decide();
    Target& second = Foe(Armor::Type::Vehicles, {0, 0, 6});
    Kill(first);
    // Unlike a target that went out of range, a dead one is replaced within the same decision,
    // with no empty check in between.
    soldier->Decide();
    EXPECT_EQ(soldier->target.get(), &second);
}

TEST_F(SoldierTest, WithoutACommanderItHoldsFireAndDrivesStraightOn) {
    GameObject* o = rt.CreateObject("Lost tank");
    auto* lostUnit = o->AddComponent<CrewUnit>();
    auto* lostMovement = o->AddComponent<CrewMovement>();
    lostUnit->movement = lostMovement;
    auto* lost = o->AddComponent<Soldier>();
    lost->unit = lostUnit;
    lost->range = 8;
    lost->unitMask = TANKS;
    lostUnit->setForward({0, 0, -1});
    // The foe is close and of the wanted type, so only the missing commander can explain that no
    // target is taken and no shot fired.
    Foe(Armor::Type::Vehicles, {0, 0, 2});
    lost->Decide();
    EXPECT_EQ(lost->target.get(), nullptr);
    EXPECT_EQ(lostUnit->shots, 0);
    ASSERT_EQ(lostUnit->moves.size(), 1u);
    // Without a commander there is no attack point to compare with, so the unit's own forward
    // becomes the move direction.
    EXPECT_TRUE(math::Approximately(lostUnit->moves[0], Vec3(0, 0, -1)));
    EXPECT_NEAR(lostUnit->forward().z, -1, 1e-4f) << "no turn";
}

// With the real unit and ground movement: the crew's own turn and the movement's turn about
// must not add up, and the unit fires only an aimed, loaded weapon.
TEST_F(SoldierTest, DrivesARealUnitOnTheGround) {
    GameObject* o = rt.CreateObject("Real tank");
    auto* tank = o->AddComponent<Unit>();
    auto* ground = o->AddComponent<LandscapeMovement>();
    ground->unit = &o->transform();
    ground->autoRotate = true;
    auto* gun = o->AddComponent<CrewWeapon>();
    tank->movement = ground;
    tank->weapon = gun;
    auto* crew = o->AddComponent<Soldier>();
    crew->unit = tank;
    crew->range = 8;
    crew->unitMask = TANKS;
    crew->InitComander(*general);
    rally->setPosition({0, 0, -50});

    crew->Decide();
    EXPECT_EQ(ground->activeState(), Movement::State::Move);
    // One half turn from facing +z gives -1. If crew and movement both turned the tank, it would
    // face +z again.
    EXPECT_NEAR(tank->forward().z, -1, 1e-4f) << "turned round once, not twice";
    EXPECT_EQ(gun->resets, 1);

    Foe(Armor::Type::Vehicles, {0, 0, -5});
    // An unloaded gun must still be aimed and the tank must still stop; only the shot waits. Once
    // the gun is loaded, the next decision fires it.
    gun->loaded = false;
    crew->Decide();
    EXPECT_EQ(ground->activeState(), Movement::State::Stop);
    EXPECT_EQ(gun->aims.size(), 1u);
    EXPECT_EQ(gun->shots, 0);
    gun->loaded = true;
    crew->Decide();
    EXPECT_EQ(gun->shots, 1);
}

TEST_F(SoldierTest, DataCheckNamesAMissingUnit) {
    EXPECT_TRUE(Problems(*soldier).empty());
    soldier->unit = nullptr;
    EXPECT_TRUE(Names(Problems(*soldier), "unit"));
    // No expectation follows: the test passes if the call returns without using the missing unit.
    soldier->Decide(); // and does nothing at run time
}

} // namespace
