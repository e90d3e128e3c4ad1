// Units: the standard hit, the order of a destruction, pooling, and the commands they pass on.
#include "combat/Unit.h"

#include "combat/SplashDamage.h"
#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Spawns units from a template through the scene's pool and checks what a hit, a command or a
// return to the pool sets off, and in which order. Movement, weapon, clips and an event listener
// append to this one shared log, so the order of entries shows the order of calls across
// components. Spawn clears the log once the unit has started, so a test compares just what its own
// actions caused. A destroyed or removed unit goes back to the pool, and a later spawn may return
// the same object.
std::vector<std::string> g_log;

// Passes each call on to the real movement, because the view reacts to the state that changes
// there.
class LogMovement : public Movement {
    SKY_COMPONENT(LogMovement, Movement)
    void Move(Vec3 direction) override {
        // Logged before the base call, so that this entry stands ahead of the "move.play" the base
        // call leads to.
        g_log.push_back("movement.move");
        Movement::Move(direction);
    }
    void Stop() override {
        g_log.push_back("movement.stop");
        Movement::Stop();
    }
};
SKY_REFLECT(LogMovement) {}

// Stands in for a real weapon: a test sets the two flags to choose what the unit is told, and
// reads back the aim point and the number of resets.
class ProbeWeapon : public Weapon {
    SKY_COMPONENT(ProbeWeapon, Weapon)
    bool isAimed = true;
    bool isReady = true;
    Vec3 aimedAt{0};
    int resets = 0;
    bool ready() const override { return isReady; }
    bool aim() const override { return isAimed; }
    void Fire() override { g_log.push_back("weapon.fire"); }
    void Aim(Vec3 v) override { aimedAt = v; }
    void Reset() override { ++resets; }
};
SKY_REFLECT(ProbeWeapon) {}

// One class serves as fire, explode and move clip; the label tells their entries apart.
class LogClip : public UnitAnimationClip {
    SKY_COMPONENT(LogClip, UnitAnimationClip)
    std::string label;
    std::function<std::string()> detail; // appended to the play entry
    // The detail is evaluated while the clip is being played, so the entry shows the unit's state
    // at that moment and not at the end of the test.
    void Play() override { g_log.push_back(label + ".play" + (detail ? " " + detail() : "")); }
    void Stop() override { g_log.push_back(label + ".stop"); }
};
SKY_REFLECT(LogClip) {
    // ClipOf finds a spawned unit's clips by this label. The detail is not registered as a field;
    // the order test sets it on the spawned clip itself.
    SKY_FIELD(label);
}

// Hears a unit's and its armor's events and notes what it sees at that moment.
class UnitEventListener : public Behaviour {
    SKY_COMPONENT(UnitEventListener, Behaviour)
    void OnArmor(Armor& a) { g_log.push_back("armor injury=" + Int(a.injury())); }
    // The rate is read during the event, so the entry shows whether the armor had already taken
    // the hit.
    void OnHit(Target& t, const Damage& d) {
        g_log.push_back("hit rate=" + Int(t.armorRate() * 100) + "% by " + Int(d.weapon));
    }
    void OnDestroyed(Target& t) {
        g_log.push_back("destroyed active=" + Int(t.gameObject().activeSelf()) +
                        " rate=" + Int(t.armorRate() * 100) + "%");
    }
    // Cuts off the fraction, so a rate slightly below a whole percent prints one lower. The
    // entries compared in full have a rate of 0, where this plays no part.
    static std::string Int(float v) { return std::to_string(static_cast<int>(v)); }
};
SKY_REFLECT(UnitEventListener) {}

using Log = std::vector<std::string>;

class UnitTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // The log is global and outlives the fixture, so entries of the previous test have to go.
        g_log.clear();
        // The pool must be in the scene before units are spawned or returned; Idle reads it
        // through SceneResources::current().
        rt.CreateObject("Pool")->AddComponent<SceneResources>();
        tank = rt.CreateTemplateObject("Tank");
        auto* movement = tank->AddComponent<LogMovement>();
        auto* weapon = tank->AddComponent<ProbeWeapon>();
        auto* view = tank->AddComponent<UnitView>();
        view->fireClip = Clip("fire");
        // The clips are added to the template object itself, so a spawned unit carries its own
        // set.
        view->explodeClip = Clip("explode");
        view->moveClip = Clip("move");
        templateUnit = tank->AddComponent<Unit>();
        templateUnit->movement = movement;
        templateUnit->weapon = weapon;
        templateUnit->view = view;
        templateUnit->armor.type = Armor::Type::Vehicles;
        templateUnit->armor.health = 100;
        listener = rt.CreateObject("Listener")->AddComponent<UnitEventListener>();
    }
    LogClip* Clip(const std::string& label) {
        auto* c = tank->AddComponent<LogClip>();
        c->label = label;
        return c;
    }
    // A unit from the pool, started, with the listener on its events.
    Unit& Spawn(Vec3 at = {0, 0, 10}) {
        Unit* u = templateUnit->Instantiate(at, math::Identity());
        // Lets the unit start before the listener subscribes and the log is cleared.
        Frame();
        // A pooled unit comes back with the listener's earlier subscriptions.
        u->armor.onUpdated.UnsubscribeAll(listener);
        u->onHit.UnsubscribeAll(listener);
        u->onDestroyed.UnsubscribeAll(listener);
        u->armor.onUpdated.Subscribe(listener, &UnitEventListener::OnArmor);
        u->onHit.Subscribe(listener, &UnitEventListener::OnHit);
        u->onDestroyed.Subscribe(listener, &UnitEventListener::OnDestroyed);
        // Comes last, so that nothing logged by the spawn or the start shows up in a test's
        // expected entries.
        g_log.clear();
        return *u;
    }
    // Idle objects queued in the scene's pool under a template name.
    static size_t Idle(const std::string& name) {
        size_t n = 0;
        // References that give null are left out of the count.
        for (auto& ref : SceneResources::current()->resources[name])
            if (ref.get()) ++n;
        return n;
    }
    static long Count(const std::string& prefix) {
        return std::count_if(g_log.begin(), g_log.end(),
                             [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // Takes the spawned unit rather than the template, whose clips are separate objects.
    static LogClip& ClipOf(Unit& u, const char* label) {
        for (LogClip* c : u.gameObject().GetComponents<LogClip>())
            if (c->label == label) return *c;
        // The method returns a reference and has no null to offer, so a wrong label ends the test.
        throw std::runtime_error("no clip");
    }
    GameObject* tank = nullptr;
    Unit* templateUnit = nullptr;
    UnitEventListener* listener = nullptr;
};

TEST_F(UnitTest, DestructionRunsInTheOrderEveryListenerReliesOn) {
    Unit& u = Spawn();
    ClipOf(u, "explode").detail = [&] {
        return "active=" + std::to_string(u.gameObject().activeSelf()) +
               " idle=" + std::to_string(Idle("Tank"));
    };
    // The third amount is for vehicles, this unit's class, and the fifth argument is the shooter's
    // id that shows up as "by 1". The injury is logged as the full 150 although the health is 100,
    // while the rate stops at 0.
    u.Hit(Damage(0, 0, 150, 0, 1), {0, 0, 10});
    EXPECT_EQ(g_log, (Log{
                         "armor injury=150",             // the injury
                         "hit rate=0% by 1",             // after the armor took it
                         "destroyed active=1 rate=0%",   // still active, armor at zero
                         "movement.stop",                // Remove: movement stopped...
                         "move.stop",                    // ...which the view follows
                         "armor injury=0",               // armor reset for the pool
                         "explode.play active=0 idle=1", // last: deactivated and pooled
                     }));
}

TEST_F(UnitTest, HitOutcomeByAmountForTheUnitsClass) {
    // The third amount decides, since the unit is a vehicle. Zero or less is no hit at all, not
    // even an event, and damage equal to the health already destroys.
    const struct {
        const char* name;
        Damage damage;
        bool hit;
        bool destroyed;
    } cases[] = {
        {"zero", Damage(0), false, false},
        {"negative", Damage(-5), false, false},
        {"other classes only", Damage(500, 500, 0, 500), false, false},
        {"part of the health", Damage(0, 0, 60, 0), true, false},
        {"exactly the health", Damage(0, 0, 100, 0), true, true},
        {"overkill", Damage(0, 0, 1000, 0), true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& u = Spawn();
        u.Hit(c.damage, {});
        // Spawn cleared the log, so these counts cover this case alone. They are taken before the
        // Remove below can add entries.
        EXPECT_EQ(Count("hit "), c.hit ? 1 : 0);
        EXPECT_EQ(Count("destroyed"), c.destroyed ? 1 : 0);
        EXPECT_EQ(u.isAlive(), !c.destroyed);
        // A destroyed unit has returned to the pool by itself; a survivor has to be sent back.
        if (u.isAlive()) u.Remove(); // back to the pool for the next case
    }
}

TEST_F(UnitTest, AreaExplosionOverTwoCollidersDestroysPaysAndPoolsOnce) {
    Unit& u = Spawn();
    int destroyed = 0;
    u.onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++destroyed; });
    auto* blast = rt.CreateObject("Blast")->AddComponent<SplashDamage>();
    blast->damageConfigurator = DamageConfigurator(0, 0, 150, 0);
    // One delivery per hittable collider inside the radius; both belong to the unit.
    blast->Collide(u, {0, 0, 10}, 1);
    // By now the first delivery has pooled the unit and reset its armor to full health. Used-up
    // armor therefore can't be what stops this second hit of 150; the unit has to refuse it
    // because it is no longer alive.
    blast->Collide(u, {0, 0.5f, 10}, 1);

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "hit rate=0% by 1"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "explode.play"), 1);
    // A second delivery that got through would have queued the same object twice.
    EXPECT_EQ(Idle("Tank"), 1u);
    EXPECT_EQ(u.armor.injury(), 0); // the pooled armor was not hurt again
    // Pooled once: two spawns give the pooled unit and then a fresh copy.
    Unit* first = templateUnit->Instantiate({}, math::Identity());
    Unit* second = templateUnit->Instantiate({}, math::Identity());
    EXPECT_EQ(first, &u);
    EXPECT_NE(second, &u);
}

TEST_F(UnitTest, PooledUnitComesBackAtTheNewPlaceWhole) {
    Unit& u = Spawn({0, 0, 10});
    // The first hit leaves 40 of 100, and the second takes more than that.
    u.Hit(Damage(60), {});
    u.Hit(Damage(60), {});
    ASSERT_FALSE(u.isAlive());
    Unit* again = templateUnit->Instantiate({0, 1, 20}, math::Euler(0, 180, 0));
    EXPECT_EQ(again, &u);
    EXPECT_TRUE(again->isAlive());
    // The pool queues units by object name, so a reused unit must keep it to be found under "Tank"
    // next time.
    EXPECT_EQ(again->gameObject().name(), "Tank");
    EXPECT_EQ(again->transform().position(), Vec3(0, 1, 20));
    // The injury of 120 from its earlier life must be gone, with no frame run since the spawn.
    EXPECT_FLOAT_EQ(again->armorRate(), 1);
}

TEST_F(UnitTest, FireShootsOnlyWhenAimedAndReady) {
    const struct {
        bool aimed, ready, fires;
    } cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    Unit& u = Spawn();
    // The unit holds its weapon as the base type; the cast reaches the probe's flags on this copy,
    // not on the template.
    auto* weapon = static_cast<ProbeWeapon*>(u.weapon.get());
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "aimed " << c.aimed << " ready " << c.ready);
        g_log.clear();
        weapon->isAimed = c.aimed;
        weapon->isReady = c.ready;
        u.Fire();
        // The shot comes before the clip. When either flag is false the log must be empty, so the
        // clip doesn't play without a shot.
        EXPECT_EQ(g_log, c.fires ? (Log{"weapon.fire", "fire.play"}) : Log{});
    }
}

TEST_F(UnitTest, CommandsReachTheMovementAndWeaponAndTheViewFollowsTheMovementState) {
    Unit& u = Spawn();
    auto* weapon = static_cast<ProbeWeapon*>(u.weapon.get());
    u.Move({0, 0, 1});
    u.Stop();
    // The clip entries come from the view following the movement state, so each stands right
    // behind the command that changed it.
    EXPECT_EQ(g_log, (Log{"movement.move", "move.play", "movement.stop", "move.stop"}));
    u.Aim({1, 2, 3});
    u.ResetAim();
    // Aiming leaves no log entry; the probe's own fields show that both calls arrived.
    EXPECT_EQ(weapon->aimedAt, Vec3(1, 2, 3));
    EXPECT_EQ(weapon->resets, 1);
}

TEST_F(UnitTest, UnitWithoutViewStillMovesFiresAndExplodes) {
    // Cleared on the template before the spawn, so the copy is made without a view. The clips are
    // still on the object, but nothing plays them.
    templateUnit->view = nullptr;
    Unit& u = Spawn();
    u.Move({0, 0, 1});
    u.Fire();
    u.Hit(Damage(100), {});
    // The same order as with a view, less the clip entries. Damage built from a single amount
    // carries weapon 0, hence "by 0".
    EXPECT_EQ(g_log, (Log{"movement.move", "weapon.fire", "armor injury=100", "hit rate=0% by 0",
                          "destroyed active=1 rate=0%", "movement.stop", "armor injury=0"}));
}

TEST_F(UnitTest, ViewSubscriptionIsMadeOnceAndSurvivesPooling) {
    Unit& u = Spawn();
    u.Remove();
    Unit* again = templateUnit->Instantiate({}, math::Identity());
    // With a fresh copy the rest would prove nothing about a unit's second life.
    ASSERT_EQ(again, &u);
    Frame();
    g_log.clear();
    u.Move({0, 0, 1});
    // A subscription made again on reuse would log "move.play" twice, and one lost in the pool
    // would leave it out.
    EXPECT_EQ(g_log, (Log{"movement.move", "move.play"}));
}

} // namespace
