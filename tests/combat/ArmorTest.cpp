// Damage records, armor intake by class, the share of health left, healing and the data check.
#include "combat/Armor.h"

#include "combat/DamageConfigurator.h"
#include "combat/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks damage records and the arithmetic of armor, mostly on plain Armor values that need no
// runtime. Injury grows from 0, and the rate is the share of health left, 1 - injury / health,
// held at 0 once the armor is used up. Tests make an armor, subscribe a counter to its update
// event, apply damage or healing, and compare injury, rate and the number of events. The last test
// places a Unit on a template to see that the armor's own check reaches the general data
// validation.
void ExpectDamage(const Damage& d, float s, float i, float v, float a, int weapon) {
    EXPECT_FLOAT_EQ(d.structure, s);
    EXPECT_FLOAT_EQ(d.infantry, i);
    EXPECT_FLOAT_EQ(d.vehicles, v);
    EXPECT_FLOAT_EQ(d.aircraft, a);
    EXPECT_EQ(d.weapon, weapon);
}

TEST(DamageTest, ConstructorsFillTheFourAmountsAndTheOwner) {
    ExpectDamage(Damage(5), 5, 5, 5, 5, 0);
    ExpectDamage(Damage(1, 2, 3, 4), 1, 2, 3, 4, 0);
    ExpectDamage(Damage(1, 2, 3, 4, 9), 1, 2, 3, 4, 9);
    // The sixth argument scales the four amounts, 1 * 0.5 each, and leaves the owner id alone.
    ExpectDamage(Damage(1, 1, 1, 1, 7, 0.5f), 0.5f, 0.5f, 0.5f, 0.5f, 7);
}

TEST(DamageTest, ConfiguratorBuildsRecordsWithAndWithoutOwnerAndRate) {
    DamageConfigurator c(10, 20, 30, 40);
    ExpectDamage(c.damage(), 10, 20, 30, 40, 0);
    ExpectDamage(c.GetDamageWithWeapon(1), 10, 20, 30, 40, 1);
    // A rate of 0.25 turns 10, 20, 30, 40 into 2.5, 5, 7.5, 10.
    ExpectDamage(c.GetDamageWithRate(3, 0.25f), 2.5f, 5, 7.5f, 10, 3);
}

// Counts onUpdated and keeps what the last raise saw.
struct UpdateCounter : Object {
    int count = 0;
    // No armor here reports a negative injury, so -1 means that no event has arrived yet.
    float lastInjury = -1;
    // Injury is read inside the callback, which shows that the armor has already stored the new
    // value when it raises the event.
    void OnUpdated(Armor& a) {
        ++count;
        lastInjury = a.injury();
    }
};

class ArmorTest : public ::testing::Test {
protected:
    // The default health of 100 lets injuries in the tests be read as percentages.
    Armor Make(Armor::Type type, float health = 100) {
        Armor a;
        a.type = type;
        a.health = health;
        return a;
    }
    void Watch(Armor& a) { a.onUpdated.Subscribe(&counter, &UpdateCounter::OnUpdated); }
    UpdateCounter counter;
};

TEST_F(ArmorTest, EachClassTakesExactlyItsOwnAmount) {
    // The four amounts differ, so an armor that read another class's amount would be caught.
    // Aircraft, for example, takes 4 of 100 and is left with a rate of 0.96.
    const Damage d(1, 2, 3, 4);
    const struct {
        Armor::Type type;
        float amount;
    } cases[] = {{Armor::Type::Structure, 1},
                 {Armor::Type::Infantry, 2},
                 {Armor::Type::Vehicles, 3},
                 {Armor::Type::Aircraft, 4}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Armor a = Make(c.type);
        EXPECT_FLOAT_EQ(a.GetDamageValue(d), c.amount);
        EXPECT_TRUE(a.Apply(d));
        EXPECT_FLOAT_EQ(a.injury(), c.amount);
        EXPECT_FLOAT_EQ(a.rate(), 1 - c.amount / 100);
    }
}

TEST_F(ArmorTest, RefusedDamageChangesNothingAndRaisesNothing) {
    const struct {
        const char* name;
        Armor::Type type;
        Damage damage;
    } cases[] = {
        {"amount for another class only", Armor::Type::Aircraft, Damage(0, 0, 5, 0)},
        {"negative amount", Armor::Type::Vehicles, Damage(0, 0, -5, 0)},
        {"type outside the four classes", static_cast<Armor::Type>(7), Damage(5)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Armor a = Make(c.type);
        // Subscribing before Apply is what lets the count of 0 prove that a refusal raises no
        // event.
        Watch(a);
        EXPECT_FALSE(a.Apply(c.damage));
        EXPECT_EQ(a.injury(), 0);
        EXPECT_EQ(counter.count, 0);
    }
}

TEST_F(ArmorTest, UsedUpArmorRefusesFurtherDamage) {
    Armor a = Make(Armor::Type::Infantry);
    EXPECT_TRUE(a.Apply(Damage(100)));
    // The counter is attached after the hit that uses the armor up, so that hit's own event is not
    // counted.
    Watch(a);
    EXPECT_EQ(a.rate(), 0);
    EXPECT_FALSE(a.Apply(Damage(1)));
    // The float literal picks the plain-amount overload, which must refuse used-up armor just as
    // the one taking a Damage does.
    EXPECT_FALSE(a.Apply(1.f));
    EXPECT_EQ(a.injury(), 100);
    EXPECT_EQ(counter.count, 0);
}

TEST_F(ArmorTest, PlainAmountIntakeNeedsAPositiveAmount) {
    Armor a = Make(Armor::Type::Structure);
    Watch(a);
    EXPECT_FALSE(a.Apply(0.f));
    EXPECT_FALSE(a.Apply(-3.f));
    EXPECT_TRUE(a.Apply(30.f));
    EXPECT_EQ(a.injury(), 30);
    // Three calls raise one event, because 0 and -3 are refused.
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ArmorTest, OverkillIsKeptAndHealingUsesItUpFirst) {
    Armor a = Make(Armor::Type::Vehicles);
    EXPECT_TRUE(a.Apply(Damage(120)));
    // Injury may go past health: all 120 are kept, while the rate stops at 0.
    EXPECT_EQ(a.injury(), 120);
    EXPECT_EQ(a.rate(), 0);
    a.Restore(10);
    // 120 - 10 would be 110, but healing also brings the injury down to at most the health of 100.
    // The armor is still used up.
    EXPECT_EQ(a.injury(), 100);
    EXPECT_EQ(a.rate(), 0);
}

TEST_F(ArmorTest, ShareOfHealthOperations) {
    // Operations on the rate work on health 100: SetRate(0.4) leaves an injury of (1 - 0.4) * 100
    // = 60, and RestoreRate(0.5) takes 50 off 80. Results are held between 0 and 100, so
    // Restore(-50) on 90 gives 100 and not 140.
    const struct {
        const char* name;
        float injuryBefore;
        void (*op)(Armor&);
        float injuryAfter;
    } cases[] = {
        {"SetRate", 0, [](Armor& a) { a.SetRate(0.4f); }, 60},
        {"SetRate above 1 clamps", 50, [](Armor& a) { a.SetRate(1.5f); }, 0},
        {"SetRate below 0 clamps", 0, [](Armor& a) { a.SetRate(-1); }, 100},
        {"RestoreRate", 80, [](Armor& a) { a.RestoreRate(0.5f); }, 30},
        {"RestoreRate stops at full health", 20, [](Armor& a) { a.RestoreRate(0.5f); }, 0},
        {"Restore stops at full health", 20, [](Armor& a) { a.Restore(50); }, 0},
        {"negative Restore stops at used up", 90, [](Armor& a) { a.Restore(-50); }, 100},
        {"ResetInjury", 130, [](Armor& a) { a.ResetInjury(); }, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Armor a = Make(Armor::Type::Structure);
        // For cases that start at 0 this call is refused, which leaves the injury at the 0 they
        // want.
        a.Apply(c.injuryBefore);
        // A fresh counter, subscribed after the starting injury is in place, sees only the
        // operation under test.
        UpdateCounter seen;
        a.onUpdated.Subscribe(&seen, &UpdateCounter::OnUpdated);
        c.op(a);
        EXPECT_FLOAT_EQ(a.injury(), c.injuryAfter);
        // One event is expected even where the result was clamped.
        EXPECT_EQ(seen.count, 1);
        EXPECT_FLOAT_EQ(seen.lastInjury, c.injuryAfter);
    }
}

TEST_F(ArmorTest, DamageRateIsTheAmountOverHealthAtMostOne) {
    Armor a = Make(Armor::Type::Aircraft, 200);
    EXPECT_FLOAT_EQ(a.GetDamageRate(Damage(0, 0, 0, 50)), 0.25f);
    // 500 / 200 would be 2.5, so this is the case that needs the upper limit of 1.
    EXPECT_FLOAT_EQ(a.GetDamageRate(Damage(0, 0, 0, 500)), 1);
    EXPECT_FLOAT_EQ(a.GetDamageRate(Damage(0, 0, 50, 0)), 0);
}

TEST_F(ArmorTest, MaskTestsTheBitOfTheClass) {
    // Class t is tested against bit 1 << t: mask 4 is bit 2 alone, and 9 = 1 + 8 is bits 0 and 3.
    const struct {
        int mask;
        bool expected[4];
    } cases[] = {{0, {false, false, false, false}},
                 {15, {true, true, true, true}},
                 {4, {false, false, true, false}},
                 {9, {true, false, false, true}}};
    for (auto& c : cases)
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(testing::Message() << "mask " << c.mask << " type " << t);
            EXPECT_EQ(Make(static_cast<Armor::Type>(t)).CheckMask(c.mask), c.expected[t]);
        }
}

TEST_F(ArmorTest, ZeroHealthIsADataErrorAndNeverDividesByZero) {
    Armor a = Make(Armor::Type::Vehicles, 0);
    auto errors = Armor::Validate(a);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("health"), std::string::npos);

    EXPECT_EQ(a.rate(), 0); // used up, not NaN
    EXPECT_FALSE(std::isnan(a.GetDamageRate(Damage(5))));
    // No damage on no health would be 0 / 0, which is NaN in floating point, while 5 / 0 would be
    // infinite. Both amounts are therefore tried.
    EXPECT_FALSE(std::isnan(a.GetDamageRate(Damage(0))));
    EXPECT_FALSE(a.Apply(Damage(5)));
    a.RestoreRate(0.5f);
    a.SetRate(0.5f);
    EXPECT_EQ(a.injury(), 0);
    EXPECT_EQ(a.rate(), 0);
}

TEST_F(ArmorTest, ValidateNamesEveryBadField) {
    EXPECT_TRUE(Armor::Validate(Make(Armor::Type::Aircraft, 50)).empty());
    EXPECT_EQ(Armor::Validate(Make(Armor::Type::Aircraft, -1)).size(), 1u);
    // NaN compares false with every number, so a plain "health <= 0" test would let it through.
    EXPECT_EQ(Armor::Validate(Make(Armor::Type::Aircraft, NAN)).size(), 1u);
    // Four is the first value past the classes 0 to 3.
    auto errors = Armor::Validate(Make(static_cast<Armor::Type>(4), 0));
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 matches only at the start, so each message must open with its field's
    // name, health before type.
    EXPECT_EQ(errors[0].rfind("health", 0), 0u);
    EXPECT_EQ(errors[1].rfind("type", 0), 0u);
}

class ArmorDataTest : public RuntimeFixture {};

TEST_F(ArmorDataTest, TargetsCarryTheArmorCheckForTheDataChecker) {
    GameObject* o = rt.CreateTemplateObject("Tank");
    o->setLayer(Physics::kHittableLayer);
    o->AddComponent<SphereCollider>();
    auto* unit = o->AddComponent<Unit>();
    unit->armor.health = 0;
    std::vector<std::string> problems = TypeInfo::Validate(*unit);
    // The armor's health, and the unit's required movement and weapon.
    ASSERT_EQ(problems.size(), 3u);
    // The position in the list is left open. The "armor." prefix shows that the armor's message
    // was passed on under the name of the unit's field.
    EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                           [](const std::string& p) { return p.rfind("armor.health", 0) == 0; }),
              problems.end());
}

} // namespace
