// The autopilot's presses for one step: the pilot's pitch rule against the nearest enemy plane,
// the height band first, ground targets flown over at cruise height, the gun cone and the bomb
// rule.
#include "crews/PlayerAutoPilot.h"

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vec3;

class StandingTarget : public Target {
    SKY_COMPONENT(StandingTarget, Target)
};
SKY_REFLECT(StandingTarget) {}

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
    EXPECT_FALSE(pilot->Decide({0, 0.5f, 0}, FORWARD, UP).bomb) << "far off: no bomb";
    EXPECT_TRUE(pilot->Decide({0, 0.5f, 19}, FORWARD, UP).bomb) << "one unit short of it";
    EXPECT_FALSE(pilot->Decide({0, -1, 19}, FORWARD, UP).bomb) << "not MIN_DROP_HEIGHT above it";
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

TEST_F(PlayerAutoPilotTest, NoEnemiesFliesStraightAndHoldsFire) {
    PlayerAutoPilot::Presses p = pilot->Decide(AT, FORWARD, UP);
    EXPECT_EQ(p.pitch, 0);
    EXPECT_FALSE(p.fire);
    EXPECT_FALSE(p.bomb);
}

} // namespace
