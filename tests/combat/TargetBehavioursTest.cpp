// The status bar over a target, the target's life time, and the damage dealers of projectiles.
#include "CombatProbes.h"
#include "combat/SimpleDamage.h"
#include "combat/SplashDamage.h"
#include "combat/TargetLifeTime.h"
#include "combat/TargetStatus.h"
#include "combat/Unit.h"
#include "core/SceneResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Exercises the components that watch a target or hurt it: a bar driven by hits, a timer that
// destroys its target, and dealers that turn a collision into damage. The tests wire the fields by
// hand. Where a component must start or time must pass, they run frames and then read what the
// probes recorded. Warming up first matters for the timer tests, which count physics steps
// exactly.
class TargetBehavioursTest : public RuntimeFixture {
protected:
    // The run's first frame has no duration and so no physics step; get it out of the way.
    void SetUp() override { Warm(); }
    // The default health of 100 makes a hit's amount read as a percentage: Damage(25) leaves a
    // rate of 0.75.
    ProbeTarget& MakeTarget(float health = 100) {
        auto* t = rt.CreateObject("Target")->AddComponent<ProbeTarget>();
        t->armor.type = Armor::Type::Structure;
        t->armor.health = health;
        return *t;
    }
    // Frames of 0.02 s: one physics step each.
    void Steps(int n) { Frames(n); }
};

TEST_F(TargetBehavioursTest, StatusBarShowsArmorLeftAndHidesForGoodOnTheDestroyingHit) {
    ProbeTarget& target = MakeTarget();
    auto* bar = rt.CreateObject("Bar")->AddComponent<ProbeBar>();
    auto* status = rt.CreateObject("Status")->AddComponent<TargetStatus>();
    status->target = &target;
    status->progressBar = bar;
    Steps(1); // subscribes before its first frame

    // Two hits of 25 take 100 down to 75 and then 50, so the bar receives 0.75 and 0.5.
    target.Hit(Damage(25), {});
    target.Hit(Damage(25), {});
    EXPECT_EQ(bar->shown, (std::vector<float>{0.75f, 0.5f}));
    EXPECT_TRUE(bar->gameObject().activeSelf());
    target.Hit(Damage(50), {});
    EXPECT_FALSE(bar->gameObject().activeSelf());
    target.Hit(Damage(50), {}); // refused by the used-up armor: nothing shows the bar again
    EXPECT_FALSE(bar->gameObject().activeSelf());
    // Still two values: the destroying hit hides the bar without sending it a rate of 0, and the
    // refused hit sends nothing either.
    EXPECT_EQ(bar->shown.size(), 2u);
}

TEST_F(TargetBehavioursTest, LifeTimeDestroysOnceInTheStepThatReachesTheTime) {
    // The timer goes off in the first step whose sum reaches the time. At 0.02 s a step, 0.05
    // needs three (0.06), 0.03 needs two (0.04) and 0.01 needs one. Zero and negative times switch
    // the timer off.
    const struct {
        float time;
        int destroyedAfterStep; // 0: never
    } cases[] = {{0.05f, 3}, {0.03f, 2}, {0.01f, 1}, {0, 0}, {-1, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.time);
        ProbeTarget& target = MakeTarget();
        auto* life = target.gameObject().AddComponent<TargetLifeTime>();
        life->target = &target;
        life->time = c.time;
        int destroyedAt = 0;
        // The loop runs on to step 10 after the destruction, so a timer that fired repeatedly
        // would show in the count checked below.
        for (int step = 1; step <= 10; ++step) {
            Steps(1);
            if (target.destroyed && !destroyedAt) destroyedAt = step;
        }
        EXPECT_EQ(destroyedAt, c.destroyedAfterStep);
        EXPECT_EQ(target.destroyed, c.destroyedAfterStep ? 1 : 0);
        // Removes this case's target and timer, so that they don't run on through the frames of
        // the next case.
        rt.Destroy(&target.gameObject());
    }
}

TEST_F(TargetBehavioursTest, LifeTimeStartsAgainWhenEnabledAgain) {
    ProbeTarget& target = MakeTarget();
    auto* life = target.gameObject().AddComponent<TargetLifeTime>();
    life->target = &target;
    life->time = 0.03f;
    Steps(3);
    ASSERT_EQ(target.destroyed, 1);
    // Switching off and on sets the elapsed time to 0 at once, with no frame in between. Two more
    // steps make 0.04 s, past 0.03, and the probe counts a second destruction.
    life->setEnabled(false);
    life->setEnabled(true);
    EXPECT_EQ(life->elapsed(), 0);
    Steps(2);
    EXPECT_EQ(target.destroyed, 2);
}

TEST_F(TargetBehavioursTest, LifeTimeOfAUnitSendsItBackToThePool) {
    auto* pool = rt.CreateObject("Pool")->AddComponent<SceneResources>();
    GameObject* o = rt.CreateObject("Tank");
    auto* unit = o->AddComponent<Unit>();
    unit->armor.health = 10;
    auto* life = o->AddComponent<TargetLifeTime>();
    life->target = unit;
    // Shorter than one step of 0.02 s, so the single step below is enough.
    life->time = 0.01f;
    int destroyed = 0;
    unit->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++destroyed; });
    Steps(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(unit->isAlive());
    // The pool queues the object under its own name, which is why the key is "Tank".
    ASSERT_EQ(pool->resources["Tank"].size(), 1u);
    EXPECT_EQ(pool->resources["Tank"].front().get(), o);
}

// Records what reached it.
struct HitRecorder : Hitable {
    std::vector<Damage> damages;
    std::vector<Vec3> points;
    void Hit(const Damage& damage, Vec3 point) override {
        // Stores a copy, so the amounts can still be checked once Collide has returned.
        damages.push_back(damage);
        points.push_back(point);
    }
};

TEST_F(TargetBehavioursTest, DamageDealersHitWithTheirAmountsAndTheShootersId) {
    auto* simple = rt.CreateObject("Bullet")->AddComponent<SimpleDamage>();
    auto* splash = rt.CreateObject("Bomb")->AddComponent<SplashDamage>();
    // Both dealers are driven through their common base; the cast that succeeds picks the type
    // whose configurator is set. Four different amounts make a mix-up between armor classes
    // visible.
    for (MountCollision* dealer : std::vector<MountCollision*>{simple, splash}) {
        SCOPED_TRACE(dealer->gameObject().name());
        if (auto* s = dynamic_cast<SimpleDamage*>(dealer))
            s->damageConfigurator = DamageConfigurator(1, 2, 3, 4);
        if (auto* s = dynamic_cast<SplashDamage*>(dealer))
            s->damageConfigurator = DamageConfigurator(1, 2, 3, 4);
        HitRecorder hitable;
        // The last argument is the shooter's id, which must arrive as the damage's weapon.
        dealer->Collide(hitable, {0, 1, 2}, 1);
        ASSERT_EQ(hitable.damages.size(), 1u);
        const Damage& d = hitable.damages[0];
        EXPECT_EQ(d.structure, 1);
        EXPECT_EQ(d.infantry, 2);
        EXPECT_EQ(d.vehicles, 3);
        EXPECT_EQ(d.aircraft, 4);
        EXPECT_EQ(d.weapon, 1);
        EXPECT_EQ(hitable.points[0], Vec3(0, 1, 2));
    }
}

} // namespace
