// The autopilot's presses for one step: the pilot's pitch rule against the nearest enemy plane,
// the height band first, ground targets flown over at cruise height and bombed where the bomb
// lands, ground units before buildings, the way home to rearm, and the gun cone.
#include "crews/PlayerAutoPilot.h"

#include "combat/AimShell.h"
#include "combat/Airplane.h"
#include "combat/Barrel.h"
#include "combat/BigCannon.h"
#include "combat/BombLauncher.h"
#include "combat/Cannon.h"
#include "combat/ExplosionBarrel.h"
#include "combat/Fraction.h"
#include "combat/MachineGun.h"
#include "combat/Target.h"
#include "combat/Turret.h"
#include "combat/Unit.h"
#include "crews/Shooter.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "flight/PlaneMovementExt.h"
#include "player/PlayerSupport.h"
#include "player/StartPrompt.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

class StandingTarget : public Target {
    SKY_COMPONENT(StandingTarget, Target)
};
SKY_REFLECT(StandingTarget) {}

// A ground unit that only stands where it is put.
class StandingUnit : public Unit {
    SKY_COMPONENT(StandingUnit, Unit)
};
SKY_REFLECT(StandingUnit) {}

// A card that waits for start while shown and counts the presses.
class CountingPrompt : public engine::Behaviour, public StartPrompt {
    SKY_COMPONENT(CountingPrompt, engine::Behaviour)

public:
    bool shown = true;
    int presses = 0;
    bool waitingForStart() const override { return shown; }
    void PressStart() override { ++presses; }
};
SKY_REFLECT(CountingPrompt) {}

// A mission that asks one thing of the plane.
class FixedGoal : public engine::Behaviour, public AutoPilotGoal {
    SKY_COMPONENT(FixedGoal, engine::Behaviour)

public:
    Goal goal;
    Goal CurrentGoal() const override { return goal; }
};
SKY_REFLECT(FixedGoal) {}

// A mission that asks the plane to win in the air, or to defend a point.
class AirGoal : public engine::Behaviour, public AutoPilotGoal {
    SKY_COMPONENT(AirGoal, engine::Behaviour)

public:
    Kind kind = Kind::Fight;
    Goal CurrentGoal() const override { return {kind, Vec3(0), 0}; }
};
SKY_REFLECT(AirGoal) {}

class PlayerAutoPilotTest : public RuntimeFixture {
protected:
    PlayerAutoPilotTest() {
        ours = Side("Friend");
        theirs = Side("Foe");
        ours->enemy = theirs;
        theirs->enemy = ours;
        pilot = rt.CreateObject("Autopilot")->AddComponent<PlayerAutoPilot>();
        pilot->fraction = ours;
    }
    Fraction* Side(const std::string& tag) {
        engine::GameObject* o = rt.CreateObject(tag);
        o->setTag(tag);
        return o->AddComponent<Fraction>();
    }
    Target& Enemy(Armor::Type type, Vec3 at) {
        auto* t = rt.CreateObject("Enemy")->AddComponent<StandingTarget>();
        t->armor.type = type;
        t->armor.health = 10;
        t->setPosition(at);
        theirs->AddUnit(*t);
        return *t;
    }
    // An enemy plane at `at` with its nose along `forward`, of that speed and turn radius.
    Airplane& Plane(Vec3 at, Vec3 forward, float speed, float turnRadius) {
        engine::GameObject* o = rt.CreateObject("Plane");
        auto* plane = o->AddComponent<Airplane>();
        auto* movement = o->AddComponent<PlaneMovementExt>();
        movement->speed = speed;
        movement->rotateRadius = turnRadius;
        plane->movement = movement;
        plane->armor.type = Armor::Type::Aircraft;
        plane->armor.health = 30;
        plane->setPosition(at);
        plane->setForward(forward);
        theirs->AddUnit(*plane);
        return *plane;
    }
    // An enemy bomber (a plane with a bomb bay) flying east at `at`, slower than the autopilot.
    Airplane& Bomber(Vec3 at) {
        Airplane& plane = Plane(at, {0, 0, 1}, 4.4f, 3);
        auto* bay = plane.gameObject().AddComponent<BombLauncher>();
        bay->maxBombCount = 6;
        plane.bombLauncher = bay;
        return plane;
    }
    // A mine hung in the sky: set off by the armor classes of `mask` (8: aircraft).
    ExplosionBarrel& Mine(Vec3 at, const std::string& tag = "Foe", int mask = 8) {
        engine::GameObject* o = rt.CreateObject("Mine");
        o->setTag(tag);
        o->transform().setPosition(at);
        auto* body = o->AddComponent<Barrel>();
        body->armor.type = Armor::Type::Aircraft;
        body->armor.health = 4;
        auto* mine = o->AddComponent<ExplosionBarrel>();
        mine->barrel = body;
        mine->range = 1.5f;
        mine->targetMask = mask;
        return *mine;
    }
    // An aimed shell in flight, hanging at `at` for the look-ahead (its arc starts and ends
    // there), or one whose arc has run out.
    AimShell& Shell(Vec3 at, const std::string& tag = "Foe", bool spent = false) {
        engine::GameObject* o = rt.CreateObject("Shell");
        o->setTag(tag);
        o->transform().setPosition(at);
        auto* shell = o->AddComponent<AimShell>();
        shell->quadBez = QuadBez(at, at, at);
        shell->time = 4;
        shell->timer = spent ? 4 : 1;
        return *shell;
    }
    // A gun on the ground, of the enemy's: a machine gun shoots planes, a cannon the ground.
    template <class Gun>
    Turret& GroundGun(float z) {
        engine::GameObject* o = rt.CreateObject("Gun");
        o->setTag("Foe");
        o->transform().setPosition({0, -4, z});
        auto* turret = o->AddComponent<Turret>();
        turret->weapon = o->AddComponent<Gun>();
        return *turret;
    }
    Fraction* ours = nullptr;
    Fraction* theirs = nullptr;
    PlayerAutoPilot* pilot = nullptr;
};

// A plane at the origin, level, nose toward +z.
const Vec3 AT{0, 0, 0}, FORWARD{0, 0, 1}, UP{0, 1, 0};

TEST_F(PlayerAutoPilotTest, PitchFollowsTheNearestEnemyPlane) {
    struct Case {
        const char* name;
        Vec3 enemy;
        int pitch;
    } cases[] = {
        {"above and ahead: climb", {0, 4, 4}, 1},
        {"below and ahead: dive", {0, -4, 4}, -1},
        {"on the nose: straight", {0, 0.2f, 8}, 0},
        {"behind, a little above: climb into the loop", {0, 1, -6}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target& e = Enemy(Armor::Type::Aircraft, c.enemy);
        EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, c.pitch);
        e.gameObject().SetActive(false); // no longer alive: out of the choice
    }
}

TEST_F(PlayerAutoPilotTest, EnemyPlanesComeBeforeNearerGroundTargets) {
    Enemy(Armor::Type::Vehicles, {0, -4.5f, 2});
    Enemy(Armor::Type::Aircraft, {0, 4, 6});
    EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, 1);
}

TEST_F(PlayerAutoPilotTest, BelowTheBandItClimbsWhateverItChases) {
    Enemy(Armor::Type::Aircraft, {0, -6, 5});
    PlayerAutoPilot::Presses p = pilot->Decide({0, -2, 0}, FORWARD, UP);
    EXPECT_EQ(p.pitch, 1) << "the mirrored point lies above";
}

TEST_F(PlayerAutoPilotTest, GroundTargetIsFlownOverAtCruiseHeightAndBombed) {
    Enemy(Armor::Type::Vehicles, {0, -4.5f, 20});
    EXPECT_EQ(pilot->Decide({0, 4, 12}, FORWARD, UP).pitch, -1) << "down toward cruise height";
    // From 5 over it a bomb falls 5 / 6 s and drifts 2.5 a second along the nose: it lands
    // 2.08 ahead of where it was let go.
    const Vec3 DIVE = engine::math::Normalize(Vec3(0, -1, 1));
    const struct {
        const char* name;
        Vec3 at, forward;
        int bombs;
        bool bomb;
    } cases[] = {
        {"far off", {0, 0.5f, 0}, FORWARD, 3, false},
        {"lands on it", {0, 0.5f, 17.9f}, FORWARD, 3, true},
        {"would land past it", {0, 0.5f, 19}, FORWARD, 3, false},
        {"coming the other way", {0, 0.5f, 22.1f}, {0, 0, -1}, 3, true},
        {"not a unit over it", {0, -3.6f, 19.6f}, FORWARD, 3, false},
        {"diving, not level", {0, 0.5f, 17.9f}, DIVE, 3, false},
        {"no bombs left", {0, 0.5f, 17.9f}, FORWARD, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pilot->Decide(c.at, c.forward, UP, c.bombs).bomb, c.bomb);
    }
}

TEST_F(PlayerAutoPilotTest, GroundUnitsComeBeforeBuildingsAndTheNearestHomeFirst) {
    engine::GameObject* h = rt.CreateObject("Home");
    h->setTag("Friend");
    h->transform().setPosition({0, -4, -60});
    h->AddComponent<PlayerSupport>()->range = 3.5f;
    // A building and a tank ahead, another tank farther east; the plane flies level at
    // cruise height, so its pitch says where it is headed: nothing ahead means straight on.
    Enemy(Armor::Type::Structure, {0, -4.5f, 5});
    auto* near = rt.CreateObject("Tank")->AddComponent<StandingUnit>();
    near->armor.type = Armor::Type::Vehicles;
    near->setPosition({0, -4.5f, 30});
    theirs->AddUnit(*near);
    auto* far = rt.CreateObject("Tank")->AddComponent<StandingUnit>();
    far->armor.type = Armor::Type::Vehicles;
    far->setPosition({0, -4.5f, 50});
    theirs->AddUnit(*far);
    // Level at cruise height a unit's drop ahead of the near tank: it bombs the tank, not the
    // building it is also passing.
    EXPECT_TRUE(pilot->Decide({0, 0.5f, 27.9f}, FORWARD, UP).bomb);
    EXPECT_FALSE(pilot->Decide({0, 0.5f, 2.9f}, FORWARD, UP).bomb) << "the building can wait";
    EXPECT_TRUE(pilot->Decide({0, 0.5f, 2.9f}, FORWARD, UP, 3).bomb)
        << "with bombs to spare, one for the building on the way";
    near->gameObject().SetActive(false);
    EXPECT_TRUE(pilot->Decide({0, 0.5f, 47.9f}, FORWARD, UP).bomb);
    far->gameObject().SetActive(false);
    EXPECT_TRUE(pilot->Decide({0, 0.5f, 2.9f}, FORWARD, UP).bomb) << "then the buildings";
}

TEST_F(PlayerAutoPilotTest, OutOfBombsItGoesHomeToRearm) {
    engine::GameObject* h = rt.CreateObject("Home");
    h->setTag("Friend");
    h->transform().setPosition({0, -4, -60});
    h->AddComponent<PlayerSupport>()->range = 3.5f;
    Enemy(Armor::Type::Vehicles, {0, -4.5f, 20});
    // Facing the target, home behind it: with bombs it flies on, without them it turns.
    EXPECT_EQ(pilot->Decide({0, 0.5f, 0}, FORWARD, UP, 3).pitch, 0);
    EXPECT_NE(pilot->Decide({0, 0.5f, 0}, FORWARD, UP, 0).pitch, 0);
    // Near home it comes down through the zone, below the band it holds elsewhere.
    const Vec3 WEST{0, 0, -1};
    EXPECT_EQ(pilot->Decide({0, -1, -52}, WEST, UP, 0).pitch, -1) << "on its way in, down";
    EXPECT_EQ(pilot->Decide({0, -3.7f, -52}, WEST, UP, 0).pitch, 0) << "level over the zone";
    EXPECT_EQ(pilot->Decide({0, -1, -52}, WEST, UP, 3).pitch, 1) << "armed: back into the band";
    EXPECT_EQ(pilot->Decide({0, 1, -56}, WEST, UP, 0).pitch, -1) << "too high over the zone";
}

// A bomber is chased from behind and a little above, out of its bombs' way, and one caught up
// with is passed over: the faster plane would ram its tail.
TEST_F(PlayerAutoPilotTest, BomberIsChasedFromAboveAndPassedOver) {
    struct Case {
        const char* name;
        Vec3 bomber;
        int pitch;
    } cases[] = {
        {"far ahead, a little below: held level, not dived under", {0, -0.4f, 6}, 0},
        {"far ahead, well below: down after it", {0, -3, 6}, -1},
        {"caught up with, level: up and over", {0, 0, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Airplane& b = Bomber(c.bomber);
        EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, c.pitch);
        b.gameObject().SetActive(false);
    }
}

// In a mission won in the air, a fighter on the tail that turns tighter than the plane (its
// radius 3) would win a turning fight: the plane dives away low instead of looping into it. One
// that turns wider, or one behind that points elsewhere, is met as before (the loop about goes
// over the top), and so is any while the plane defends a point it would leave to them.
TEST_F(PlayerAutoPilotTest, TighterTurnerOnTheTailIsShakenOffLow) {
    using Kind = AutoPilotGoal::Kind;
    struct Case {
        const char* name;
        Vec3 forward;
        float turnRadius;
        Kind goal;
        int pitch;
    } cases[] = {
        {"tighter, nose on the plane: down and away", {0, 0, 1}, 2.6f, Kind::Fight, -1},
        {"wider, nose on the plane: about over the top", {0, 0, 1}, 3.4f, Kind::Fight, 1},
        {"tighter, nose away: about over the top", {0, 0, -1}, 2.6f, Kind::Fight, 1},
        {"tighter, nose on the plane, defending: about", {0, 0, 1}, 2.6f, Kind::Defend, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Airplane& e = Plane({0, 0, -4}, c.forward, 6.6f, c.turnRadius);
        engine::GameObject* mission = rt.CreateObject("Mission");
        mission->AddComponent<AirGoal>()->kind = c.goal;
        EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, c.pitch);
        e.gameObject().SetActive(false);
        mission->SetActive(false);
    }
}

// In a mission won in the air, a bunch of three fighters met nose to nose is passed above or
// below (three propellers are more than one dodge can miss); one or two met so are flown at, as
// are three that fly the plane's way, and three met while it defends a point.
TEST_F(PlayerAutoPilotTest, AGroupMetHeadOnIsPassedAboveOrBelow) {
    using Kind = AutoPilotGoal::Kind;
    struct Case {
        const char* name;
        int planes;
        Vec3 forward;
        Kind goal;
        bool leaves;
    } cases[] = {
        {"three nose to nose: off the line", 3, {0, 0, -1}, Kind::Fight, true},
        {"two nose to nose: straight at them", 2, {0, 0, -1}, Kind::Fight, false},
        {"three flying away: straight after them", 3, {0, 0, 1}, Kind::Fight, false},
        {"three nose to nose, defending: straight at them", 3, {0, 0, -1}, Kind::Defend, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Airplane*> group;
        for (int i = 0; i < c.planes; ++i)
            group.push_back(&Plane({0, 3 + 0.3f * (i % 2), 8.0f + i}, c.forward, 0.1f, 3));
        engine::GameObject* mission = rt.CreateObject("Mission");
        mission->AddComponent<AirGoal>()->kind = c.goal;
        EXPECT_EQ(pilot->Decide({0, 3, 0}, FORWARD, UP).pitch != 0, c.leaves);
        for (Airplane* p : group)
            p->gameObject().SetActive(false);
        mission->SetActive(false);
    }
}

// A mission's forward field, nearer the fighting than the home field, is where it rearms.
TEST_F(PlayerAutoPilotTest, RearmsAtTheNearerOfTheHomeAndAForwardField) {
    for (float z : {-60.0f, 10.0f}) {
        engine::GameObject* h = rt.CreateObject("Field");
        h->setTag("Friend");
        h->transform().setPosition({0, -4, z});
        h->AddComponent<PlayerSupport>()->range = 3.5f;
    }
    Enemy(Armor::Type::Vehicles, {0, -4.5f, 20});
    EXPECT_EQ(pilot->Decide({0, -3.3f, 0}, FORWARD, UP, 0).pitch, 0)
        << "on to the forward field ahead, not about for the home field behind";
}

TEST_F(PlayerAutoPilotTest, FiresOnlyWithAnEnemyInRangeAndInTheCone) {
    struct Case {
        const char* name;
        Vec3 enemy;
        bool fire;
    } cases[] = {
        {"dead ahead in range", {0, 0, 6}, true},
        {"ahead, out of range", {0, 0, 12}, false},
        {"in range, off the cone", {0, 3, 5}, false},
        {"behind", {0, 0, -4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target& e = Enemy(Armor::Type::Aircraft, c.enemy);
        EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).fire, c.fire);
        e.gameObject().SetActive(false);
    }
}

// A sky mine ahead: shot at while it is on the line of the nose and in the gun's range, flown
// round (the nose turned away from it) once the plane would pass it within reach of its blast.
TEST_F(PlayerAutoPilotTest, SkyMinesAreShotOnTheNoseAndFlownRoundUpClose) {
    const struct {
        const char* name;
        Vec3 mine;
        int pitch;
        bool fire;
    } cases[] = {
        {"on the nose in range: straight on, firing", {0, 0.1f, 7}, 0, true},
        {"on the nose, out of range: straight on", {0, 0, 16}, 0, false},
        {"just over the line, close: dive under it, firing", {0, 0.6f, 3}, -1, true},
        {"just under the line, close: climb over it, firing", {0, -0.6f, 3}, 1, true},
        {"close, but passed: nothing to do", {0, 0.3f, -1.5f}, 0, false},
        {"close, but well clear of the path", {0, 3.5f, 3}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExplosionBarrel& m = Mine(c.mine);
        const PlayerAutoPilot::Presses p = pilot->Decide(AT, FORWARD, UP);
        EXPECT_EQ(p.pitch, c.pitch);
        EXPECT_EQ(p.fire, c.fire);
        m.gameObject().SetActive(false); // gone: out of the picture
    }
}

// An aimed shell on the line of the nose, far enough that its blast will not reach the plane,
// is shot down; one the plane would meet is flown round; one behind or well off the path, a
// shell of its own side or one already burst are none of its business.
TEST_F(PlayerAutoPilotTest, AimedShellsAreShotDownOnTheNoseAndFlownRoundUpClose) {
    const struct {
        const char* name;
        Vec3 shell;
        const char* tag;
        bool spent;
        int pitch;
        bool fire;
    } cases[] = {
        {"on the nose in range: straight on, firing", {0, 0.1f, 8}, "Foe", false, 0, true},
        {"on the nose, soon met: shot down, not flown round", {0, 0.1f, 6}, "Foe", false, 0, true},
        {"just over the path, close: dive under it", {0, 0.8f, 3}, "Foe", false, -1, false},
        {"just under the path, close: climb over it", {0, -0.8f, 3}, "Foe", false, 1, false},
        {"behind, clear of the path", {0, 0.3f, -4}, "Foe", false, 0, false},
        {"well off the path", {0, 4, 3}, "Foe", false, 0, false},
        {"of our side", {0, 0.8f, 3}, "Friend", false, 0, false},
        {"already burst", {0, 0.8f, 3}, "Foe", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AimShell& shell = Shell(c.shell, c.tag, c.spent);
        const PlayerAutoPilot::Presses p = pilot->Decide(AT, FORWARD, UP);
        EXPECT_EQ(p.pitch, c.pitch);
        EXPECT_EQ(p.fire, c.fire);
        shell.gameObject().SetActive(false);
    }
}

TEST_F(PlayerAutoPilotTest, OnlyTheEnemysLiveSkyMinesCount) {
    // Each would be dodged if it were a live sky mine of the enemy's.
    ExplosionBarrel& own = Mine({0, 0.6f, 3}, "Friend");
    EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, 0) << "a mine of our side";
    own.gameObject().SetActive(false);
    ExplosionBarrel& landMine = Mine({0, 0.6f, 3}, "Foe", 1 << 2);
    EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, 0) << "set off by vehicles only";
    landMine.gameObject().SetActive(false);
    ExplosionBarrel& pooled = Mine({0, 0.6f, 3});
    pooled.gameObject().SetActive(false);
    EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, 0) << "blown, back in its pool";
    Mine({0, 0.6f, 3});
    EXPECT_EQ(pilot->Decide(AT, FORWARD, UP).pitch, -1) << "and a live one is";
}

// On the way to a point far east, low over the ground there, a row of guns that shoot planes is
// crossed high, out of the nests' reach; guns in the last stretch, where the plane glides down to
// the point, or already well behind it, or field guns, leave it on the straight glide.
TEST_F(PlayerAutoPilotTest, AGunRowOnTheWayIsCrossedHigh) {
    rt.CreateObject("Cargo")->AddComponent<FixedGoal>()->goal = {
        AutoPilotGoal::Kind::FlyTo, {0, -3.4f, 60}, 1};
    const Vec3 from{0, 0, -40};
    EXPECT_EQ(pilot->Decide(from, FORWARD, UP).pitch, 0) << "no guns: straight at the point";
    const struct {
        const char* name;
        float z;
        bool cannon;
        int pitch;
    } cases[] = {
        {"flak halfway: climb", 0, false, 1},
        {"just passed, still in reach: climb", -44, false, 1},
        {"in the glide down to the point", 40, false, 0},
        {"well behind", -50, false, 0},
        {"a field gun halfway", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turret& gun = c.cannon ? GroundGun<Cannon>(c.z) : GroundGun<MachineGun>(c.z);
        EXPECT_EQ(pilot->Decide(from, FORWARD, UP).pitch, c.pitch);
        gun.gameObject().SetActive(false);
    }
    GroundGun<MachineGun>(0);
    const Vec3 high{0, PlayerAutoPilot::HIGH_ROAD, -40};
    EXPECT_EQ(pilot->Decide(high, FORWARD, UP).pitch, 0) << "up there: level over the row";
    EXPECT_NE(pilot->Decide(from, {0, 0, -1}, UP).pitch, 0) << "heading away: about first";
}

// Badly hurt on its way home, it crosses the guns on the way high; merely hurt, it flies its
// usual way home.
TEST_F(PlayerAutoPilotTest, BadlyHurtItLimpsHomeOverTheGunsHigh) {
    engine::GameObject* h = rt.CreateObject("Home");
    h->setTag("Friend");
    h->transform().setPosition({0, -4, -60});
    h->AddComponent<PlayerSupport>()->range = 3.5f;
    GroundGun<MachineGun>(0);
    PlayerAutoPilot::Situation s;
    s.position = {0, 0.5f, 30};
    s.forward = {0, 0, -1};
    s.health = 0.4f;
    EXPECT_EQ(pilot->Decide(s).pitch, 0) << "level at cruise height toward home";
    s.health = 0.2f;
    EXPECT_EQ(pilot->Decide(s).pitch, 1) << "up to the high road";
}

// A strike's target is bombed wherever the bomb's burst would still reach its hit volume: a
// long building takes a stick of bombs in one pass, a point target only a bomb dropped on it.
TEST_F(PlayerAutoPilotTest, AStrikeOnALongTargetTakesAStickOfBombs) {
    auto* mission = rt.CreateObject("Strike")->AddComponent<FixedGoal>();
    // From 5 over it a bomb falls 5 / 6 s and drifts 2.08 along the nose: let go at 17.92, it
    // lands on the target's point.
    const struct {
        const char* name;
        float reach, z;
        bool bomb;
    } cases[] = {
        {"a point target, right over it", 0, 17.9f, true},
        {"a point target, 1.9 short", 0, 16, false},
        {"a long target, 1.9 short: inside its length", 1.9f, 16, true},
        {"a long target, 2.9 short: outside its reach", 1.9f, 15, false},
        {"a long target, 1.9 past", 1.9f, 19.8f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mission->goal = {AutoPilotGoal::Kind::Bomb, {0, -4.5f, 20}, c.reach};
        EXPECT_EQ(pilot->Decide({0, 0.5f, c.z}, FORWARD, UP, 3).bomb, c.bomb);
    }
}

// Lined up on a strike's target while a big gun of theirs shells ours, the plane holds the run
// with a fighter on its tail that turns tighter or flies faster than it does (a turn after it
// would tilt the bay shut, lose the fight and bring the plane back in through the guns).
// Farther out, with no bomb left, with a fighter it can beat, or with no gun shelling, the
// fighter comes first (about over the top).
TEST_F(PlayerAutoPilotTest, ARunOnAStrikeTargetIsHeldAgainstAFighterItCannotBeat) {
    auto* mission = rt.CreateObject("Strike")->AddComponent<FixedGoal>();
    Target& house = *rt.CreateObject("House")->AddComponent<StandingTarget>();
    auto* bigGun = rt.CreateObject("BigGun")->AddComponent<BigCannon>();
    bigGun->armor.health = 130;
    bigGun->setPosition({0, -4, 80});
    theirs->AddUnit(*bigGun);
    const struct {
        const char* name;
        float ahead;
        int bombs;
        float speed, turnRadius; // the fighter's (the plane's: 6 and 3)
        bool shelling, held;
    } cases[] = {
        {"target 8 ahead, a tighter turner: the run is held", 8, 3, 5, 2.6f, true, true},
        {"target 8 ahead, a faster one: held", 8, 3, 6.6f, 3.4f, true, true},
        {"target right under the nose: held", 0.5f, 3, 6.6f, 2.6f, true, true},
        {"target 8 ahead, a slower, wider one: about after it", 8, 3, 5, 3.4f, true, false},
        {"target 30 ahead: about after the fighter", 30, 3, 6.6f, 2.6f, true, false},
        {"target 8 ahead, no bombs: about after the fighter", 8, 0, 6.6f, 2.6f, true, false},
        {"target 8 ahead, nothing shelled: about after it", 8, 3, 6.6f, 2.6f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bigGun->targets.clear();
        if (c.shelling) bigGun->targets.emplace_back(&house);
        Airplane& e = Plane({0, 4, -4}, FORWARD, c.speed, c.turnRadius);
        // The run's height is BOMB_HEIGHT over the target: level there, the run needs no press.
        mission->goal = {AutoPilotGoal::Kind::Bomb, {0, 0, c.ahead}, 0};
        EXPECT_EQ(pilot->Decide({0, 4, 0}, FORWARD, UP, c.bombs).pitch == 0, c.held);
        e.gameObject().SetActive(false);
    }
}

// The last target of a strike ends the mission: it waits while anything else on the field is
// worth points, and no bomb is let go on it meanwhile, not even on the way; but not while a big
// gun of theirs shells ours.
TEST_F(PlayerAutoPilotTest, TheLastTargetOfAStrikeWaitsWhileTheFieldIsWorthPoints) {
    auto* mission = rt.CreateObject("Strike")->AddComponent<FixedGoal>();
    const Vec3 TARGET{0, -4.5f, 20};
    Enemy(Armor::Type::Structure, TARGET);
    auto* tank = rt.CreateObject("Tank")->AddComponent<StandingUnit>();
    tank->armor.type = Armor::Type::Vehicles;
    tank->setPosition({0, -4.5f, 40});
    theirs->AddUnit(*tank);
    // Level at cruise height, a drop (2.08) short of each: over the target, over the tank.
    const Vec3 OVER_TARGET{0, 0.5f, 17.92f}, OVER_TANK{0, 0.5f, 37.92f};
    const struct {
        const char* name;
        bool last;
        Vec3 at;
        bool bomb;
    } cases[] = {
        {"one of several: bombed", false, OVER_TARGET, true},
        {"the last, a tank left: spared", true, OVER_TARGET, false},
        {"the last, a tank left: the tank is bombed", true, OVER_TANK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mission->goal = {AutoPilotGoal::Kind::Bomb, TARGET, 0, c.last};
        EXPECT_EQ(pilot->Decide(c.at, FORWARD, UP, 3).bomb, c.bomb);
    }
    // A big gun of theirs shelling ours: no time for the points.
    Target& house = *rt.CreateObject("House")->AddComponent<StandingTarget>();
    auto* bigGun = rt.CreateObject("BigGun")->AddComponent<BigCannon>();
    bigGun->armor.health = 130;
    bigGun->setPosition({0, -4, 80});
    theirs->AddUnit(*bigGun);
    EXPECT_FALSE(pilot->Decide(OVER_TARGET, FORWARD, UP, 3).bomb) << "a big gun with no target";
    bigGun->targets.emplace_back(&house);
    EXPECT_TRUE(pilot->Decide(OVER_TARGET, FORWARD, UP, 3).bomb) << "shelling ours: it falls";
    bigGun->gameObject().SetActive(false);
    tank->gameObject().SetActive(false);
    EXPECT_TRUE(pilot->Decide(OVER_TARGET, FORWARD, UP, 3).bomb) << "nothing else: it falls";
}

// A strike on a target under two guns' fire waits short of their reach while a fighter that is
// a match for the plane is up, so the fighter is met away from the flak; a weak fighter, a
// target one gun covers, an empty sky or a big gun shelling something of ours (no time to
// wait) leave the run as it was.
TEST_F(PlayerAutoPilotTest, AStrikeUnderTheGunsWaitsForAMatchingFighterShortOfTheirReach) {
    rt.CreateObject("Strike")->AddComponent<FixedGoal>()->goal = {
        AutoPilotGoal::Kind::Bomb, {0, -4, 40}, 0};
    const auto flak = [&](float z) {
        Turret& gun = GroundGun<MachineGun>(z);
        auto* crew = gun.gameObject().AddComponent<Shooter>();
        crew->turret = &gun;
        crew->range = 13;
        return &gun;
    };
    // An Osprey's figures, between the waiting point (z 6) and the line (z 14) short of the
    // first gun's reach (z 17), heading for the target.
    PlayerAutoPilot::Situation s;
    s.position = {0, 0.5f, 12};
    s.turnRadius = 3;
    s.speed = 6.2f;
    s.armor = 46;
    const struct {
        const char* name;
        float speed, radius, health; // the fighter's; health 0: none
        bool secondGun;
        bool shelling;
        bool turnsBack;
    } cases[] = {
        {"a tighter-turning fighter, two guns over the target", 6.6f, 2.6f, 24, true, false, true},
        {"a faster fighter", 7, 3.2f, 24, true, false, true},
        {"a weak fighter", 5.6f, 2.6f, 10, true, false, false},
        {"a slower, wider-turning fighter", 5.6f, 3.2f, 24, true, false, false},
        {"one gun over the target", 6.6f, 2.6f, 24, false, false, false},
        {"no fighter", 0, 0, 0, true, false, false},
        {"a big gun shelling ours", 6.6f, 2.6f, 24, true, true, false},
    };
    Target& house = *rt.CreateObject("House")->AddComponent<StandingTarget>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turret* first = flak(30);
        Turret* second = c.secondGun ? flak(50) : nullptr;
        BigCannon* bigGun = nullptr;
        if (c.shelling) {
            bigGun = rt.CreateObject("BigGun")->AddComponent<BigCannon>();
            bigGun->armor.health = 130;
            bigGun->targets.emplace_back(&house);
            bigGun->setPosition({0, -4, 80});
            theirs->AddUnit(*bigGun);
        }
        Airplane* fighter = nullptr;
        if (c.health > 0) {
            fighter = &Plane({0, 2, 110}, {0, 0, -1}, c.speed, c.radius);
            fighter->armor.health = c.health;
        }
        EXPECT_EQ(pilot->Decide(s).pitch != 0, c.turnsBack);
        for (Target* t : {static_cast<Target*>(first), static_cast<Target*>(second),
                          static_cast<Target*>(fighter), static_cast<Target*>(bigGun)})
            if (t) t->gameObject().SetActive(false);
        if (fighter) fighter->armor.Apply(1000);
    }
}

// Waiting, it flies level legs between 8 and 28 short of the line (z 6 and -14 here), turned
// about past either end, rather than circling one point, which drew it into low loops.
TEST_F(PlayerAutoPilotTest, WaitingShortOfTheGunsItFliesLegsAndTurnsPastTheirEnds) {
    rt.CreateObject("Strike")->AddComponent<FixedGoal>()->goal = {
        AutoPilotGoal::Kind::Bomb, {0, -4, 40}, 0};
    for (float z : {30.0f, 50.0f}) {
        Turret& gun = GroundGun<MachineGun>(z);
        auto* crew = gun.gameObject().AddComponent<Shooter>();
        crew->turret = &gun;
        crew->range = 13;
    }
    Plane({0, 2, 110}, {0, 0, -1}, 6.6f, 2.6f).armor.health = 24;
    const struct {
        const char* name;
        float z, heading;
        bool turns;
    } cases[] = {
        {"toward the guns, short of the near end", 0, 1, false},
        {"toward the guns, past the near end", 8, 1, true},
        {"homeward, short of the far end", 0, -1, false},
        {"homeward, past the far end", -16, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAutoPilot::Situation s;
        s.position = {0, 0.5f, c.z};
        s.forward = {0, 0, c.heading};
        s.turnRadius = 3;
        s.speed = 6.2f;
        s.armor = 46;
        EXPECT_EQ(pilot->Decide(s).pitch != 0, c.turns);
    }
}

// A fighter up that takes much of the plane's armor to bring down leaves no time to stay for
// the points: the last target falls as soon as a bomb would reach it. A weak one is no reason.
TEST_F(PlayerAutoPilotTest, AToughFighterUpLeavesNoTimeForTheRestOfTheField) {
    rt.CreateObject("Strike")->AddComponent<FixedGoal>()->goal = {
        AutoPilotGoal::Kind::Bomb, {0, -4.5f, 20}, 0, true};
    Enemy(Armor::Type::Structure, {0, -4.5f, 20});
    auto* tank = rt.CreateObject("Tank")->AddComponent<StandingUnit>();
    tank->armor.type = Armor::Type::Vehicles;
    tank->setPosition({0, -4.5f, 40});
    theirs->AddUnit(*tank);
    // Level over the target a drop short of it, a plane of 30 armor; the fighter far behind.
    PlayerAutoPilot::Situation s;
    s.position = {0, 0.5f, 17.92f};
    s.bombs = 3;
    s.armor = 30;
    const struct {
        const char* name;
        float health; // the fighter's
        bool bomb;
    } cases[] = {
        {"a weak fighter (a third of the armor): spared", 10, false},
        {"a tough one (0.4 of it): bombed", 12, true},
        {"a tougher one: bombed", 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Airplane& fighter = Plane({0, 3, -40}, {0, 0, 1}, 6.6f, 2.6f);
        fighter.armor.health = c.health;
        EXPECT_EQ(pilot->Decide(s).bomb, c.bomb);
        fighter.gameObject().SetActive(false);
    }
}

// Out for the points while the last target waits, a plane a little hurt repairs first; with
// the strike still to fly it would go on.
TEST_F(PlayerAutoPilotTest, SparingTheLastTargetALittleHurtGoesToRepairFirst) {
    engine::GameObject* h = rt.CreateObject("Home");
    h->setTag("Friend");
    h->transform().setPosition({0, -4, -60});
    h->AddComponent<PlayerSupport>()->range = 3.5f;
    auto* mission = rt.CreateObject("Strike")->AddComponent<FixedGoal>();
    const Vec3 TARGET{0, -3.5f, 20};
    Enemy(Armor::Type::Structure, TARGET);
    auto* tank = rt.CreateObject("Tank")->AddComponent<StandingUnit>();
    tank->armor.type = Armor::Type::Vehicles;
    tank->setPosition({0, -4.5f, 40});
    theirs->AddUnit(*tank);
    // Level at cruise height, both runs straight ahead; home behind.
    PlayerAutoPilot::Situation s;
    s.position = {0, 0.5f, 0};
    s.bombs = 3;
    s.health = 0.7f;
    mission->goal = {AutoPilotGoal::Kind::Bomb, TARGET, 0, false};
    EXPECT_EQ(pilot->Decide(s).pitch, 0) << "on with the strike";
    mission->goal.last = true;
    EXPECT_NE(pilot->Decide(s).pitch, 0) << "about, for home";
    s.health = 0.9f;
    EXPECT_EQ(pilot->Decide(s).pitch, 0) << "sound: on to the tank";
}

// In a mission won in the air, a truck or a tank on the road is bombed while the enemy's planes
// are still far off: it drives away, they come to the plane anyway. A building waits, and so
// does everything without a bomb to throw.
TEST_F(PlayerAutoPilotTest, WonInTheAirAVehicleIsBombedWhileThePlanesAreFar) {
    rt.CreateObject("Patrol")->AddComponent<AirGoal>()->kind = AutoPilotGoal::Kind::Fight;
    Enemy(Armor::Type::Aircraft, {0, 5, 40}); // beyond CLOSE, high ahead: chased, a climb
    const auto ground = [&](bool unit, Armor::Type type) -> Target& {
        Target* t = unit ? static_cast<Target*>(rt.CreateObject("U")->AddComponent<StandingUnit>())
                         : rt.CreateObject("S")->AddComponent<StandingTarget>();
        t->armor.type = type;
        t->armor.health = 10;
        t->setPosition({0, -4.5f, 40});
        theirs->AddUnit(*t);
        return *t;
    };
    const Vec3 CRUISE{0, 0.5f, 0};
    const struct {
        const char* name;
        bool unit;
        Armor::Type type;
        int bombs, pitch;
    } cases[] = {
        {"a truck, bombs aboard: level on to it", true, Armor::Type::Vehicles, 3, 0},
        {"a truck, no bombs: up after the plane", true, Armor::Type::Vehicles, 0, 1},
        {"a building: up after the plane", false, Armor::Type::Structure, 3, 1},
        {"foot soldiers: up after the plane", true, Armor::Type::Infantry, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Target& t = ground(c.unit, c.type);
        EXPECT_EQ(pilot->Decide(CRUISE, FORWARD, UP, c.bombs).pitch, c.pitch);
        t.gameObject().SetActive(false);
    }
}

// Every hit taken with a box on the rope wears the box: a fighter that is a match for the plane,
// about where a box waits to be picked up, is fought before the pick-up; one far off, a weak
// one, or a box already carried leave the plane on its way to the point.
TEST_F(PlayerAutoPilotTest, AMatchingFighterNearABoxIsFoughtBeforeThePickUp) {
    rt.CreateObject("Warehouse")->AddComponent<FixedGoal>()->goal = {
        AutoPilotGoal::Kind::FlyTo, {0, -4, -100}, 1.2f};
    const struct {
        const char* name;
        float z, health; // the fighter's, flying east at 4 over the field
        bool carrying;
        int pitch; // up to the fighter (-1, heading west on its back), or down to the box
    } cases[] = {
        {"a match by the box", -85, 24, false, -1},
        {"a match by the box, the box carried", -85, 24, true, 1},
        {"a weak fighter by the box", -85, 10, false, 1},
        {"a match far from the box", -20, 24, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Airplane& fighter = Plane({0, 4, c.z}, FORWARD, 6.6f, 2.6f);
        fighter.armor.health = c.health;
        PlayerAutoPilot::Situation s;
        s.position = {0, 0.5f, -70};
        s.forward = {0, 0, -1};
        s.up = {0, -1, 0};
        s.turnRadius = 3;
        s.speed = 6.2f;
        s.armor = 46;
        s.carrying = c.carrying;
        EXPECT_EQ(pilot->Decide(s).pitch, c.pitch);
        fighter.gameObject().SetActive(false);
    }
}

// A fighter on the tail keeps the plane in the fight, with one exception: badly hurt near a
// field of ours while a point waits to be flown to (a box to fetch or carry, which needs a plane
// that lives), it breaks off through the field, where one pass mends it.
TEST_F(PlayerAutoPilotTest, BadlyHurtNearAFieldOnTheWayToAPointItBreaksOffToRepair) {
    engine::GameObject* h = rt.CreateObject("Home");
    h->setTag("Friend");
    h->AddComponent<PlayerSupport>()->range = 3.5f;
    auto* mission = rt.CreateObject("Cargo")->AddComponent<FixedGoal>();
    // Heading west, level at 0: the field ahead is reached level (pitch 0); the fighter 6
    // behind it is turned on over the top (pitch 1).
    Plane({0, 0, -34}, {0, 0, -1}, 6.6f, 2.6f);
    const struct {
        const char* name;
        AutoPilotGoal::Kind goal;
        float health, home;
        int pitch;
    } cases[] = {
        {"badly hurt, the field 20 ahead: through it", AutoPilotGoal::Kind::FlyTo, 0.3f, -60, 0},
        {"merely hurt: the fight goes on", AutoPilotGoal::Kind::FlyTo, 0.5f, -60, 1},
        {"the field 60 ahead: the fight goes on", AutoPilotGoal::Kind::FlyTo, 0.3f, -100, 1},
        {"no point to fly to: the fight goes on", AutoPilotGoal::Kind::None, 0.3f, -60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h->transform().setPosition({0, -4, c.home});
        mission->goal = {c.goal, {0, -3.4f, 60}, 1};
        PlayerAutoPilot::Situation s;
        s.position = {0, 0, -40};
        s.forward = {0, 0, -1};
        s.health = c.health;
        EXPECT_EQ(pilot->Decide(s).pitch, c.pitch);
    }
}

// Defending against a fighter that is a match, a turn about once the nose is well up is flown
// through over the top; otherwise, with no room above for the loop and room below, it is turned
// under, even halfway up, which rocks the nose while the fighter sits behind.
TEST_F(PlayerAutoPilotTest, DefendingAgainstAMatchATurnAboutBegunIsFlownThrough) {
    auto* mission = rt.CreateObject("Defence")->AddComponent<AirGoal>();
    PlayerAutoPilot::Situation s;
    s.position = {0, 1.5f, 0};
    s.forward = {0, 0.6f, 0.8f}; // climbing steeply, heading east
    s.up = {0, 0.8f, -0.6f};
    s.turnRadius = 3;
    s.speed = 6.2f;
    s.armor = 46;
    const struct {
        const char* name;
        bool defending;
        float health; // the fighter's, behind and a little below
        int pitch;
    } cases[] = {
        {"defending against a match: on over the top", true, 24, 1},
        {"no mission: under", false, 24, -1},
        {"defending against a weak fighter: under", true, 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mission->kind = c.defending ? AutoPilotGoal::Kind::Defend : AutoPilotGoal::Kind::None;
        Airplane& fighter = Plane({0, 1, -5}, FORWARD, 6.6f, 2.6f);
        fighter.armor.health = c.health;
        EXPECT_EQ(pilot->Decide(s).pitch, c.pitch);
        fighter.gameObject().SetActive(false);
    }
}

TEST_F(PlayerAutoPilotTest, NoEnemiesFliesStraightAndHoldsFire) {
    PlayerAutoPilot::Presses p = pilot->Decide(AT, FORWARD, UP);
    EXPECT_EQ(p.pitch, 0);
    EXPECT_FALSE(p.fire);
    EXPECT_FALSE(p.bomb);
}

// Before its plane comes, the autopilot presses start on the card that waits, as a player would:
// only on a card that is shown and in the running scene, and with two at once on the first in
// hierarchy order, whichever was made first.
TEST_F(PlayerAutoPilotTest, PressesStartOnTheFirstWaitingCardOnly) {
    engine::GameObject* o = rt.CreateObject("Autopilot in charge");
    o->SetActive(false);
    auto* charge = o->AddComponent<PlayerAutoPilot>();
    charge->alwaysOn = true;
    o->SetActive(true);
    engine::GameObject* first = rt.CreateObject("First root");
    auto* hidden = rt.CreateObject("Hidden")->AddComponent<CountingPrompt>();
    hidden->gameObject().SetActive(false);
    auto* later = rt.CreateObject("Second root")->AddComponent<CountingPrompt>();
    later->shown = false;
    engine::GameObject* child = rt.CreateObject("Child");
    child->transform().SetParent(&first->transform(), false);
    auto* earlier = child->AddComponent<CountingPrompt>();
    earlier->shown = false;

    Frames(2);
    EXPECT_EQ(hidden->presses + later->presses + earlier->presses, 0) << "nobody waits";
    later->shown = true;
    Frame();
    EXPECT_EQ(later->presses, 1);
    earlier->shown = true;
    Frame();
    EXPECT_EQ(earlier->presses, 1) << "made after, but first in the hierarchy";
    EXPECT_EQ(later->presses, 1);
    EXPECT_EQ(hidden->presses, 0);
}

} // namespace

// The plane flown is the one the mission wants only when the medals buy it; else the dearest
// one they buy, never a plane past the wanted one.
TEST(PlayerAutoPilotPlaneTest, TheMedalsCapThePlaneAsTheHangarWould) {
    const std::vector<int> prices{0, 5, 14, 26, 40, 56};
    struct Case {
        int wanted, medals, flown;
    } cases[] = {
        {4, 45, 4},  {5, 45, 4}, {5, 56, 5},  {4, 39, 3},  {3, 26, 3},
        {2, 100, 2}, {5, 0, 0},  {0, 100, 0}, {9, 100, 5}, {3, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerAutoPilot::AffordablePlane(c.wanted, c.medals, prices), c.flown)
            << "wanted " << c.wanted << " with " << c.medals << " medals";
    EXPECT_EQ(PlayerAutoPilot::AffordablePlane(3, 10, {}), 0);
}
