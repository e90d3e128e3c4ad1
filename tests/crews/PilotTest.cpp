// The enemy pilot: which enemy it picks, where it steers, when it fires and when it bombs.
#include "crews/Pilot.h"

#include "CrewFixture.h"
#include "engine/core/FieldCodecs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A plane at (0, y, z) whose nose makes `deg` degrees with +z toward +y (negative: down).
PilotView Plane(Vec3 at, float deg = 0, bool gunReady = false, bool bombReady = false) {
    float r = glm::radians(deg);
    PilotView v;
    v.position = at;
    v.forward = {0, std::sin(r), std::cos(r)};
    v.up = {0, std::cos(r), -std::sin(r)};
    v.gunReady = gunReady;
    v.bombReady = bombReady;
    return v;
}

class PilotTest : public CrewFixture {
protected:
    PilotTest() {
        pilot = rt.CreateObject("Pilot")->AddComponent<Pilot>();
        pilot->InitComander(*general);
    }
    Pilot* pilot = nullptr;
};

TEST_F(PilotTest, TargetIsTheHighestArmorClassInVision) {
    using T = Armor::Type;
    struct FoeAt {
        T type;
        float distance; // along +z from the pilot at the origin
    };
    const struct {
        const char* name;
        std::vector<FoeAt> foes;
        int current; // index of the target held before the revision, or -1
        int chosen;  // index expected after it, or -1 for none
    } cases[] = {
        {"a tank found first loses to a plane", {{T::Vehicles, 10}, {T::Aircraft, 12}}, -1, 1},
        {"of two planes the first", {{T::Aircraft, 10}, {T::Aircraft, 12}}, -1, 0},
        {"the current target wins a tie", {{T::Aircraft, 10}, {T::Aircraft, 12}}, 1, 1},
        {"a better class replaces the current", {{T::Vehicles, 10}, {T::Aircraft, 12}}, 0, 1},
        {"class order", {{T::Structure, 6}, {T::Infantry, 7}, {T::Vehicles, 8}}, -1, 2},
        {"too close to be seen", {{T::Aircraft, 4}}, -1, -1},
        {"a held target too close is dropped", {{T::Aircraft, 4}, {T::Vehicles, 8}}, 0, 1},
        {"a held target out of vision is dropped", {{T::Aircraft, 21}}, 0, -1},
        {"both ends of vision count", {{T::Vehicles, 5}, {T::Aircraft, 20}}, -1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        std::vector<Target*> foes;
        for (auto& f : c.foes)
            foes.push_back(&Foe(f.type, {0, 0, f.distance}));
        pilot->target = c.current >= 0 ? foes[c.current] : nullptr;
        pilot->UpdateTarget({0, 0, 0});
        EXPECT_EQ(pilot->target.get(), c.chosen >= 0 ? foes[c.chosen] : nullptr);
    }
}

TEST_F(PilotTest, OwnPlaneInTheEnemyListIsNeverChosen) {
    auto* self = rt.CreateObject("Own plane")->AddComponent<Airplane>();
    self->armor.type = Armor::Type::Aircraft;
    self->setPosition({0, 0, 10});
    theirs->AddUnit(*self);
    Target& tank = Foe(Armor::Type::Vehicles, {0, 0, 12});
    pilot->airplane = self;
    pilot->UpdateTarget({0, 0, 0});
    EXPECT_EQ(pilot->target.get(), &tank);
}

TEST_F(PilotTest, TargetIsRevisedOnEveryTenthStepOnlyAndADeadOneIsIgnoredMeanwhile) {
    // Attack point straight ahead, target well above: the two aims give different commands.
    Target& plane = Foe(Armor::Type::Aircraft, {0, 4, 8});
    PilotView v = Plane({0, 0, 0});
    EXPECT_EQ(pilot->Step(v).move, UP); // step 1 chooses it and climbs toward it
    EXPECT_EQ(pilot->target.get(), &plane);
    Kill(plane);
    for (int step = 2; step <= 10; ++step) {
        EXPECT_EQ(pilot->Step(v).move, STRAIGHT) << step; // to the attack point at (0, 0, 50)
        EXPECT_EQ(pilot->target.get(), &plane) << step;   // still held
    }
    pilot->Step(v); // step 11: the revision drops it
    EXPECT_EQ(pilot->target.get(), nullptr);
}

TEST_F(PilotTest, PitchSignTurnsTheNoseTowardTheAimPointAndStopsInsideTheCone) {
    const struct {
        const char* name;
        float noseDeg; // of a plane at the origin, upright unless `inverted`
        bool inverted;
        Vec3 aim;
        Vec3 expected;
    } cases[] = {
        {"30 degrees above", 0, false, {0, 0.577f, 1}, UP},
        {"30 degrees below", 0, false, {0, -0.577f, 1}, DOWN},
        {"17 degrees off: inside the cone", 0, false, {0, 0.3057f, 1}, STRAIGHT},
        {"19 degrees off: outside", 0, false, {0, 0.3443f, 1}, UP},
        {"dead ahead", 0, false, {0, 0, 5}, STRAIGHT},
        // Behind the plane, D is perpendicular to its up: the tie pitches up.
        {"straight behind", 0, false, {0, 0, -5}, UP},
        // Flying toward -z upright (nose at 180 degrees), the point above is still "up".
        {"facing back, point above", 180, true, {0, 0.577f, -1}, UP},
        // Upside down toward +z: own up is world down, so the point above needs a dive.
        {"upside down, point above", 0, true, {0, 0.577f, 1}, DOWN},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PilotView v = Plane({0, 0, 0}, c.noseDeg);
        Vec3 up = c.inverted ? -v.up : v.up;
        EXPECT_EQ(Pilot::SteerToward(v.position, v.forward, up, c.aim), c.expected);
    }
}

TEST_F(PilotTest, OutsideTheHeightBandItAimsAtTheMirroredPoint) {
    const struct {
        const char* name;
        Vec3 at;
        float noseDeg;
        Vec3 expected;
    } cases[] = {
        // (0, -6, z): straight down; the nose goes down until within the cone of that.
        {"above, level", {0, 6, 3}, 0, DOWN},
        {"above, diving steeply enough", {0, 6, 3}, -75, STRAIGHT},
        {"below, level", {0, -6, 3}, 0, UP},
        // On the band's ends it is inside: the attack point (0, 0, 50) is nearly ahead.
        {"on the top end", {0, 5, 0}, -6, STRAIGHT},
        {"on the bottom end", {0, -5, 0}, 6, STRAIGHT},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pilot->Step(Plane(c.at, c.noseDeg)).move, c.expected);
    }
}

TEST_F(PilotTest, AimsAtTheTargetRaisedByItsClimbAndFliesPastOneHeadOn) {
    const struct {
        const char* name;
        Vec3 targetAt;
        Vec3 targetForward;
        Vec3 expected;
    } cases[] = {
        // 6 ahead, 1.5 up: 14 degrees, inside the cone...
        {"level target", {0, 1.5f, 6}, {0, 0, 1}, STRAIGHT},
        // ...but a target climbing at 45 degrees raises the aim by 0.707: 21 degrees.
        {"climbing target", {0, 1.5f, 6}, {0, 0.707f, 0.707f}, UP},
        {"diving target", {0, -1.5f, 6}, {0, -0.707f, 0.707f}, DOWN},
        // Within MIN_DISTANCE and meeting it head-on: straight on past it.
        {"head-on and close", {0, 2, 1}, {0, 0, -1}, STRAIGHT},
        {"same heading and close", {0, 2, 1}, {0, 0, 1}, UP},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        pilot->target = &Foe(Armor::Type::Aircraft, c.targetAt, c.targetForward);
        PilotView v = Plane({0, 0, 0});
        EXPECT_EQ(pilot->UpdateBehaviour(v.position, v.forward), c.expected);
    }
}

TEST_F(PilotTest, FiresAtAnEnemyInTheConeAheadWhenTheGunIsReady) {
    const struct {
        const char* name;
        float distance;
        float offDeg; // angle of the enemy from the nose
        bool gunReady;
        bool fires;
    } cases[] = {
        {"ahead in range", 8, 0, true, true},   {"14 degrees off", 8, 14, true, true},
        {"16 degrees off", 8, 16, true, false}, {"just inside range", 9.99f, 0, true, true},
        {"at the range", 10, 0, true, false},   {"behind", 8, 180, true, false},
        {"gun not ready", 8, 0, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        float r = glm::radians(c.offDeg);
        // At height 1 the pilot is inside its band; the enemy is out of bomb reach.
        Foe(Armor::Type::Vehicles, Vec3(0, 1, 0) + c.distance * Vec3(0, std::sin(r), std::cos(r)));
        EXPECT_EQ(pilot->Step(Plane({0, 1, 0}, 0, c.gunReady)).fire, c.fires);
    }
}

TEST_F(PilotTest, DropsABombOnAnEnemyBelowAtASafeHeight) {
    const struct {
        const char* name;
        Vec3 planeAt;
        float noseDeg;
        Vec3 enemyAt;
        bool bombReady;
        bool drops;
    } cases[] = {
        // The drop point is one unit ahead of the nose: z = 1 for a level plane at z 0.
        {"under the drop point", {0, 4, 0}, 0, {0, 0, 1}, true, true},
        {"0.49 off along z", {0, 4, 0}, 0, {0, 0, 1.49f}, true, true},
        {"0.5 off along z", {0, 4, 0}, 0, {0, 0, 1.5f}, true, false},
        {"right under the plane", {0, 4, 0}, 0, {0, 0, 0}, true, false},
        {"only 3.6 higher", {0, 3.6f, 0}, 0, {0, 0, 1}, true, false},
        {"3.7 higher", {0, 3.7f, 0}, 0, {0, 0, 1}, true, true},
        {"flying toward -z", {0, 4, 0}, 180, {0, 0, -1}, true, true},
        {"launcher not ready", {0, 4, 0}, 0, {0, 0, 1}, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& ref : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*ref);
        Foe(Armor::Type::Vehicles, c.enemyAt);
        EXPECT_EQ(pilot->Step(Plane(c.planeAt, c.noseDeg, false, c.bombReady)).dropBomb, c.drops);
    }
}

TEST_F(PilotTest, WithoutACommanderItFliesStraightAndHoldsFire) {
    Pilot* lone = rt.CreateObject("Lone pilot")->AddComponent<Pilot>();
    // Everything a commanded pilot would attack: a plane in vision above, in the gun cone, and
    // a tank under the drop point.
    Foe(Armor::Type::Aircraft, {0, 4, 9});
    Foe(Armor::Type::Aircraft, {0, 1, 6});
    Foe(Armor::Type::Vehicles, {0, -3, 1});
    for (int step = 1; step <= 12; ++step) {
        PilotCommand c = lone->Step(Plane({0, 1, 0}, 0, true, true));
        EXPECT_EQ(c.move, STRAIGHT) << step;
        EXPECT_FALSE(c.fire) << step;
        EXPECT_FALSE(c.dropBomb) << step;
    }
    EXPECT_EQ(lone->target.get(), nullptr);
    // The same step with the commander attacks all three.
    lone->InitComander(*general);
    PilotCommand c = lone->Step(Plane({0, 1, 0}, 0, true, true));
    EXPECT_TRUE(c.fire);
    EXPECT_TRUE(c.dropBomb);
}

// Weapons that record the shots the plane passes on to them.
class ProbeGun : public MachineGun {
    SKY_COMPONENT(ProbeGun, MachineGun)
    int fired = 0;
    bool ready() const override { return true; }
    void Fire() override { ++fired; }
};
class ProbeBay : public BombLauncher {
    SKY_COMPONENT(ProbeBay, BombLauncher)
    bool isReady = false;
    int dropped = 0;
    bool ready() const override { return isReady; }
    void Fire() override { ++dropped; }
};

TEST_F(PilotTest, PhysicsStepFliesItsAirplane) {
    GameObject* object = rt.CreateObject("Plane");
    auto* plane = object->AddComponent<Airplane>();
    auto* movement = object->AddComponent<PlaneMovementExt>();
    auto* gun = object->AddComponent<ProbeGun>();
    auto* bay = object->AddComponent<ProbeBay>();
    plane->movement = movement;
    plane->machineGun = gun;
    plane->bombLauncher = bay;
    pilot->airplane = plane;
    plane->setPosition({0, 6, 0});         // above the band: dives
    Foe(Armor::Type::Vehicles, {0, 2, 1}); // under the drop point, but the bay is not ready
    Foe(Armor::Type::Aircraft, {0, 6, 5}); // dead ahead in the gun cone
    Frames(2);
    EXPECT_EQ(movement->direction, DOWN);
    EXPECT_GE(gun->fired, 1);
    EXPECT_EQ(bay->dropped, 0);
}

SKY_REFLECT(ProbeGun) {}
SKY_REFLECT(ProbeBay) {}

} // namespace
