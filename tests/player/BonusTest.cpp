// Pick-ups and the home field: the repair kit mends and rearms whatever the plane's state; the
// booby trap's life ends once, touched or shot; the support zone serves a plane of its side at
// most once per cooldown and says "Reloaded" only when bombs were missing.
#include "player/Bonus.h"

#include "../combat/WeaponsFixture.h"
#include "combat/Barrel.h"
#include "combat/SimpleDamage.h"
#include "player/ExplosionBox.h"
#include "player/Player.h"
#include "player/PlayerSupport.h"
#include "player/RestoreKit.h"
#include "text/GameMessage.h"
#include "text/GameMessenger.h"

using namespace engine;

namespace {

class BonusTest : public WeaponsTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the objects made below rely on what it prepares.
        WeaponsTest::SetUp();
        GameObject* m = Object("Messenger");
        messenger = m->AddComponent<GameMessenger>();
        GameObject* note = rt.CreateTemplateObject("Note");
        // Long enough for a message to outlast the frames a test runs, so Messages() can count it
        // before it expires.
        note->AddComponent<GameMessage>()->time = 10;
        messenger->gameMessage = note->GetComponent<GameMessage>();
        player = Object("Player")->AddComponent<Player>();

        GameObject* o = Object("Plane", {0, 0, -30}, "Friend", Physics::kHittableLayer);
        Sphere(o, 0.45f);
        launcher = o->AddComponent<BombLauncher>();
        launcher->maxBombCount = 3;
        launcher->ReloadAmmo(); // it was enabled with none
        launcher->point = &o->transform();
        plane = o->AddComponent<Airplane>();
        plane->bombLauncher = launcher;
        plane->armor.type = Armor::Type::Aircraft;
        // The tests' numbers rest on this 30: damage of 20 leaves a third of the armor, and damage
        // of 10 leaves two thirds.
        plane->armor.health = 30;
        player->plane = plane;
        Frame();
    }
    // Damaged and with one bomb dropped, as after a fight.
    void Wear() {
        plane->armor.Apply(Damage(20));
        // Clears the wait between bombs so that the next Fire drops one at once.
        launcher->timer = 0;
        launcher->Fire();
        // A failed assertion leaves only this helper and not the test that called it, so the test
        // would carry on with its own checks.
        ASSERT_EQ(launcher->bombCount(), 2);
    }
    size_t Messages() const {
        size_t n = 0;
        for (GameMessage* g : rt.FindObjectsOfType<GameMessage>())
            if (g->gameObject().activeSelf()) ++n;
        return n;
    }
    RestoreKit* KitTemplate() {
        GameObject* o = rt.CreateTemplateObject("Kit");
        auto* kit = o->AddComponent<RestoreKit>();
        kit->range = 1.2f;
        return kit;
    }
    ExplosionBox* TrapTemplate() {
        GameObject* o = rt.CreateTemplateObject("Trap");
        o->setTag("Foe");
        o->setLayer(Physics::kHittableLayer);
        Sphere(o, 0.3f);
        auto* body = o->AddComponent<Barrel>();
        body->armor.type = Armor::Type::Structure;
        // Low enough for one shot of 5 to destroy the barrel.
        body->armor.health = 2;
        auto* damage = o->AddComponent<SimpleDamage>();
        // The 10 is what the plane's Aircraft armor loses on touch, taking it from 30 to 20.
        damage->damageConfigurator = DamageConfigurator(0, 0, 0, 10);
        auto* box = o->AddComponent<ExplosionBox>();
        box->range = 1;
        box->barrel = body;
        box->collision = damage;
        box->weaponID = 7;
        return box;
    }
    void FlyTo(Vec3 at) { plane->setPosition(at); }

    GameMessenger* messenger = nullptr;
    Player* player = nullptr;
    BombLauncher* launcher = nullptr;
    Airplane* plane = nullptr;
};

TEST_F(BonusTest, RepairKitMendsAndRearmsEvenAPlaneThatNeedsNothing) {
    // The second round skips Wear, so the plane arrives with full armor and all three bombs. The
    // kit must still be used up and show its message.
    for (bool worn : {true, false}) {
        SCOPED_TRACE(worn ? "worn plane" : "whole plane");
        FlyTo({0, 0, -30});
        if (worn) Wear();
        Bonus* kit = KitTemplate()->Instantiate({0, 0, 10}, math::Identity());
        int removed = 0;
        kit->onRemoved.Subscribe(nullptr, 1, [&](Bonus&) { ++removed; });
        const size_t before = Messages();
        Frame();
        EXPECT_TRUE(kit->gameObject().activeSelf()) << "out of reach";
        // A hair inside the range: 1.19 from the crate against a reach of 1.2.
        FlyTo({0, 0, 10 - 1.19f});
        Frame();
        EXPECT_FALSE(kit->gameObject().activeSelf());
        EXPECT_EQ(removed, 1);
        EXPECT_FLOAT_EQ(plane->armorRate(), 1);
        EXPECT_EQ(launcher->bombCount(), 3);
        EXPECT_EQ(Messages(), before + 1) << "\"Restore Kit\" over the crate";
        EXPECT_EQ(Idle("Kit"), 1u);
        // The handler refers to a counter that ends with this round, while the kit lives on in the
        // pool. Left subscribed, it would write to a variable that no longer exists.
        kit->onRemoved.Unsubscribe(nullptr, 1);
    }
}

TEST_F(BonusTest, TouchedTrapHitsThePlaneOnceAndIsGoneForGood) {
    ExplosionBox* tmpl = TrapTemplate();
    Bonus* box = tmpl->Instantiate({0, 0, 10}, math::Identity());
    int removed = 0;
    box->onRemoved.Subscribe(nullptr, 1, [&](Bonus&) { ++removed; });
    int hits = 0;
    plane->onHit.Subscribe(nullptr, 1, [&](Target&, const Damage& d) {
        ++hits;
        EXPECT_EQ(d.weapon, 7);
    });
    // Half a unit from the trap, within its range of 1. The plane then stays there for several
    // frames, so a trap that went off on each of them would show up in the count.
    FlyTo({0, 0, 10.5f});
    Frames(5);
    EXPECT_EQ(hits, 1);
    // One blow of 10 out of 30 leaves 20/30. A second blow would leave 10/30.
    EXPECT_NEAR(plane->armorRate(), 20.0f / 30, 1e-5f);
    EXPECT_EQ(removed, 1) << "one notice, not one from the box and one from its barrel";
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(Idle("Trap"), 1u) << "queued once";
    // The trap's life has already ended, so both calls must do nothing: no second notice, no
    // further hit and no second place in the pool's queue.
    box->Remove();
    box->PickUp(*plane);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Idle("Trap"), 1u);

    // Its next life is a trap again.
    Bonus* again = tmpl->Instantiate({0, 0, 40}, math::Identity());
    // The pool hands back the same object, so whatever marks its life as over must be reset when
    // it is put out again.
    EXPECT_EQ(again, box);
    FlyTo({0, 0, 40});
    Frame();
    // The listener on the plane is still the one from above, so the count goes on from 1.
    EXPECT_EQ(hits, 2);
}

TEST_F(BonusTest, ShotTrapBlowsUpHarmlesslyWithOneNotice) {
    // Instantiate returns the base type, and the test needs the derived one to reach the barrel.
    // The cast holds because the template is an ExplosionBox.
    ExplosionBox* box =
        static_cast<ExplosionBox*>(TrapTemplate()->Instantiate({0, 0, 10}, math::Identity()));
    int removed = 0;
    box->onRemoved.Subscribe(nullptr, 1, [&](Bonus&) { ++removed; });
    Frame();
    // Damage of 5 against a health of 2 destroys the barrel, and that in turn ends the box without
    // the plane being near.
    box->barrel->Hit(Damage(5), {});
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(Idle("Trap"), 1u);
    EXPECT_FLOAT_EQ(plane->armorRate(), 1);
    // The plane flies to the very spot where the trap stood, so a box that could still be touched
    // would hurt it now.
    FlyTo({0, 0, 10});
    Frames(3);
    EXPECT_FLOAT_EQ(plane->armorRate(), 1) << "nothing left to touch";
    EXPECT_EQ(removed, 1);
}

class SupportTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        GameObject* o = Object("Home", {0, -4, -50}, "Friend");
        zone = o->AddComponent<PlayerSupport>();
        zone->range = 3.5f;
        zone->cooldown = 1.01f; // 51 steps
        Frame();
        // The zone starts with no plane to serve. Each test hands one over through Give when it is
        // ready.
        player->plane = nullptr;
    }
    void Give(Airplane* p) {
        player->plane = p;
        // The zone is told directly, since setting the player's field above is not relied on to
        // reach it.
        zone->OnUnitSet(p);
    }
    PlayerSupport* zone = nullptr;
};

TEST_F(SupportTest, ServesAPlaneInTheZoneOncePerCooldown) {
    Give(plane);
    // Two units from the centre of the zone, well inside its range of 3.5.
    FlyTo({0, -4, -48});
    Wear();
    const size_t before = Messages();
    Frame();
    EXPECT_FLOAT_EQ(plane->armorRate(), 1);
    EXPECT_EQ(launcher->bombCount(), 3);
    ASSERT_EQ(Messages(), before + 1);

    // It hovers on: damaged again at once, it waits out the cooldown.
    plane->armor.Apply(Damage(10));
    // One step short of the 51 that the cooldown takes, so the new damage must still be there. The
    // two frames after it pass the limit.
    Frames(50);
    EXPECT_LT(plane->armorRate(), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(plane->armorRate(), 1) << "once per cooldown";
    // The second service mended the armor but found all three bombs aboard, so no new message
    // appeared.
    EXPECT_EQ(Messages(), before + 1) << "\"Reloaded\" only when bombs were missing";
}

TEST_F(SupportTest, IgnoresAPlaneOfAnotherSideOrOutsideTheZone) {
    // Each case breaks one condition only. The first plane sits at the zone's centre with the
    // wrong tag. The second has the right tag but is exactly 3.5 away, which shows that the edge
    // itself lies outside.
    const struct {
        const char* name;
        const char* tag;
        Vec3 at;
    } cases[] = {
        {"other side", "Foe", {0, -4, -50}},
        {"just outside", "Friend", {0, -4, -50 + 3.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plane->gameObject().setTag(c.tag);
        Give(plane);
        FlyTo(c.at);
        Wear();
        Frames(3);
        EXPECT_LT(plane->armorRate(), 1);
        EXPECT_EQ(launcher->bombCount(), 2);
        // The same plane goes into the next case, so it is made whole here. Without the reload
        // Wear would drop a second bomb and find 1 left where it expects 2.
        plane->armor.ResetInjury();
        launcher->ReloadAmmo();
    }
}

TEST_F(SupportTest, TellsTheMarkEveryPlaneItIsGiven) {
    std::vector<Airplane*> told;
    zone->onAirplaneSet.Subscribe(nullptr, 1, [&](Airplane* p) { told.push_back(p); });
    plane->gameObject().setTag("Foe");
    Give(plane);
    // The zone does not keep a plane of the other side as its own, yet it still passes it on to
    // the listeners.
    EXPECT_EQ(zone->playerPlane.get(), nullptr);
    // Taking the plane away is announced too, so a listener has to be ready for null.
    Give(nullptr);
    EXPECT_EQ(told, (std::vector<Airplane*>{plane, nullptr}));
}

} // namespace
