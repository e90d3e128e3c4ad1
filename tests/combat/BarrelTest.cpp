// Barrels and mines: a shot barrel blows up and its blast hurts what stands around it, then it
// is back in the pool whole; a mine looks down the enemy list every fifth step and the first
// enemy of a wanted class within range takes its damage, and nobody else.
#include "combat/Barrel.h"

#include "WeaponsFixture.h"
#include "combat/EngineExploseClip.h"
#include "combat/Explosion.h"
#include "combat/ExplosionBarrel.h"
#include "combat/Fraction.h"
#include "combat/SimpleDamage.h"

using namespace engine;

namespace {

// Sets up two sides that are each other's enemy and checks what barrels and mines do to recording
// targets around them. A plain barrel is destroyed by hits, and its explode clip brings the blast.
// A mine is a live barrel with a damage source and an ExplosionBarrel added, and it acts by itself
// as frames run. Foes have to be on the foe side's list for a mine to find them, while the blast
// reaches whatever stands near. Outcomes are read from the targets' recorded hits and from the
// pool.
class BarrelTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        mines = Object("Mine side", {}, "Friend")->AddComponent<Fraction>();
        foes = Object("Foe side", {}, "Foe")->AddComponent<Fraction>();
        // The mines carry the Friend tag, and the units they look for are on the list of the side
        // set here as the enemy.
        mines->enemy = foes;
        foes->enemy = mines;
    }

    // A barrel template of health 2 whose explode clip shows a blast that hurts everything
    // within `splash` for `amount` of every class.
    Barrel* BarrelTemplate(const std::string& name, const std::string& tag, float splash = 0,
                           float amount = 10) {
        GameObject* o = rt.CreateTemplateObject(name);
        o->setTag(tag);
        o->setLayer(Physics::kHittableLayer);
        Sphere(o, 0.3f);
        auto* barrel = o->AddComponent<Barrel>();
        barrel->armor.type = Armor::Type::Vehicles;
        barrel->armor.health = 2;
        // Without a splash the barrel gets no explode clip. The mine tests rely on this, since a
        // blast would add hits of its own to the ones they count.
        if (splash > 0) {
            auto* blast = ProjectileTemplate<Explosion>(name + " blast", "", amount);
            blast->splashRange = splash;
            auto* clip = o->AddComponent<EngineExploseClip>();
            // The effect sits on the same object as the explosion, so showing the clip's effect
            // also brings the blast into the world.
            clip->effect = blast->gameObject().AddComponent<Effect>();
            barrel->explodeAnimation = clip;
        }
        return barrel;
    }
    // A mine around a fresh barrel of the template: damage `amount` to what sets it off.
    ExplosionBarrel* Mine(Barrel* tmpl, Vec3 at, int mask, float range, float amount = 12) {
        Barrel* barrel = tmpl->Instantiate(at, math::Identity());
        GameObject& o = barrel->gameObject();
        auto* damage = o.AddComponent<SimpleDamage>();
        damage->damageConfigurator = DamageConfigurator(amount, amount, amount, amount);
        // The barrel is already active here, so the fields below are set only after the component
        // has been added to a live object. A test that needs a setting at activation must switch
        // the barrel off and on again.
        auto* mine = o.AddComponent<ExplosionBarrel>();
        mine->barrel = barrel;
        mine->mountCollision = damage;
        mine->targetMask = mask;
        mine->range = range;
        mine->weaponID = 1;
        return mine;
    }
    // What a destruction does for the mine: its side forgets it and it is no longer alive.
    void Kill(RecordingTarget* t) {
        foes->RemoveUnit(*t);
        t->gameObject().SetActive(false);
    }
    // Foes join the list in the order they are made, and a mine goes through it in that order. The
    // class is set before the foe is listed.
    RecordingTarget* Foe(Vec3 at, Armor::Type type) {
        RecordingTarget* t = Victim("Foe", at, "Foe");
        t->armor.type = type;
        foes->AddUnit(*t);
        return t;
    }

    Fraction* mines = nullptr;
    Fraction* foes = nullptr;
};

TEST_F(BarrelTest, ShotBarrelBlowsUpHurtsWhatIsAroundAndComesBackWhole) {
    // With a reach of 1.5, the target at 1.2 is inside the blast and the one at 4 is well outside.
    Barrel* drum = BarrelTemplate("Drum", "Foe", /*splash=*/1.5f);
    Barrel* b = drum->Instantiate({0, 0, 0}, math::Identity());
    RecordingTarget* near = Victim("Near", {0, 0, 1.2f}, "Foe");
    RecordingTarget* far = Victim("Far", {0, 0, 4}, "Foe");
    int destroyed = 0;
    b->onDestroyed.Subscribe(nullptr, 1, [&](Target& t) {
        ++destroyed;
        EXPECT_TRUE(t.gameObject().activeSelf()) << "told before it leaves";
    });
    Frame();
    // The template has health 2, so the first hit of 1 leaves the barrel alive and the second
    // destroys it.
    b->Hit(Damage(1), {});
    EXPECT_TRUE(b->isAlive());
    b->Hit(Damage(1), {});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(b->isAlive());
    EXPECT_EQ(Idle("Drum"), 1u);
    EXPECT_EQ(near->hits.size(), 1u) << "the blast reaches what stands beside it";
    EXPECT_TRUE(far->hits.empty());
    b->Hit(Damage(5), {});
    EXPECT_EQ(destroyed, 1) << "a barrel in the pool takes nothing";

    Barrel* again = drum->Instantiate({0, 0, 8}, math::Identity());
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->isAlive());
    // The barrel took its full 2 damage in its first life, so a rate of 1 shows that the injury
    // was cleared on the way through the pool.
    EXPECT_FLOAT_EQ(again->armorRate(), 1);
}

TEST_F(BarrelTest, MineGoesOffForTheFirstWantedEnemyInRangeAndNobodyElse) {
    // Bit n stands for armor class n. GROUND is 2 + 4 = 6 and wants infantry and vehicles but not
    // structures, and AIRCRAFT is 8.
    const int AIRCRAFT = 1 << 3, GROUND = (1 << 1) | (1 << 2);
    const struct {
        const char* name;
        int mask;
        float range;
        Vec3 foes[2];
        Armor::Type types[2];
        int hitFoe; // -1: the mine stays
    } cases[] = {
        {"plane in range",
         AIRCRAFT,
         1.5f,
         {{0, 0, 1}, {0, 0, 0.5f}},
         {Armor::Type::Aircraft, Armor::Type::Aircraft},
         0},
        {"mask excludes planes",
         GROUND,
         1.5f,
         {{0, 0, 1}, {0, 0, 9}},
         {Armor::Type::Aircraft, Armor::Type::Aircraft},
         -1},
        {"first wanted, not nearest",
         GROUND,
         2,
         {{0, 0, 1.9f}, {0, 0, 0.2f}},
         {Armor::Type::Vehicles, Armor::Type::Infantry},
         0},
        {"skips the unwanted class",
         GROUND,
         2,
         {{0, 0, 0.2f}, {0, 0, 1.9f}},
         {Armor::Type::Structure, Armor::Type::Vehicles},
         1},
        {"range is strict",
         AIRCRAFT,
         2,
         {{0, 0, 2}, {0, 0, 9}},
         {Armor::Type::Aircraft, Armor::Type::Aircraft},
         -1},
    };
    float z = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases are 50 apart along z, far beyond the largest range of 2, so no mine can reach
        // another case's foes.
        z += 50;
        ExplosionBarrel* mine = Mine(BarrelTemplate(std::string("Mine ") + c.name, "Friend"),
                                     {0, 0, z}, c.mask, c.range);
        RecordingTarget* a = Foe(c.foes[0] + Vec3(0, 0, z), c.types[0]);
        RecordingTarget* b = Foe(c.foes[1] + Vec3(0, 0, z), c.types[1]);
        // Six steps cover the look on the first step and the next one on the sixth, so a mine that
        // went off twice would show a second hit.
        Frames(6);
        RecordingTarget* hit[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(hit[i]->hits.size(), c.hitFoe == i ? 1u : 0u) << i;
            if (c.hitFoe == i) {
                EXPECT_EQ(hit[i]->hits[0].weapon, 1) << "its own owner id";
            }
        }
        EXPECT_EQ(mine->barrel->isAlive(), c.hitFoe < 0);
        // The foe list is shared by all cases, so both foes must leave it before the next mine
        // starts looking.
        Kill(a);
        Kill(b);
        if (mine->barrel->isAlive()) mine->barrel->Remove();
    }
}

TEST_F(BarrelTest, MineLooksOnEveryFifthStepAndJoinsItsSideOnlyWhenAsked) {
    Barrel* body = BarrelTemplate("Mine", "Friend");
    Mine(body, {0, 0, 0}, 1 << 3, 1.5f);
    // The plane is added only after this look has found nothing, so the mine must wait for its
    // next one, five steps later.
    Frame(); // the first step looks
    RecordingTarget* plane = Foe({0, 0, 1}, Armor::Type::Aircraft);
    for (int step = 2; step <= 5; ++step) {
        Frame();
        ASSERT_TRUE(plane->hits.empty()) << "step " << step;
    }
    Frame(); // the sixth
    EXPECT_EQ(plane->hits.size(), 1u);
    EXPECT_TRUE(mines->units().empty()) << "addToFraction off";

    ExplosionBarrel* listed = Mine(BarrelTemplate("Listed", "Friend"), {0, 0, 40}, 1 << 3, 1.5f);
    // Joining the side happens on activation, and Mine() returns a barrel that is already active.
    // Hence it is switched off, told to join and switched on again.
    listed->barrel->gameObject().SetActive(false);
    listed->addToFraction = true;
    listed->barrel->gameObject().SetActive(true);
    ASSERT_EQ(mines->units().size(), 1u);
    // The side lists the barrel itself, the thing that can be shot, and not the mine component on
    // it.
    EXPECT_EQ(mines->units()[0].get(), listed->barrel.get());
}

TEST_F(BarrelTest, MineThatCanNeverGoOffIsADataError) {
    ExplosionBarrel* mine = Mine(BarrelTemplate("Mine", "Friend"), {}, 1 << 3, 1.5f);
    EXPECT_TRUE(Problems(*mine).empty());
    mine->targetMask = 0;
    EXPECT_EQ(Problems(*mine).size(), 1u);
    // The mask is made valid again so that the range is the only fault left. A range of 0 can
    // never be met, since the distance has to be strictly smaller.
    mine->targetMask = 8;
    mine->range = 0;
    EXPECT_EQ(Problems(*mine).size(), 1u);
}

} // namespace
