// Weapons: the reload timer, the machine gun's heat, the bomb bay's checks, the cannons'
// muzzles, and the turret that fires itself when aimed.
#include "WeaponsFixture.h"
#include "combat/BombLauncher.h"
#include "combat/Cannon.h"
#include "combat/FixedCannon.h"
#include "combat/MachineGun.h"
#include "combat/Turret.h"
#include "combat/UnitView.h"
#include "engine/core/FieldCodecs.h"

#include <algorithm>

using namespace engine;

namespace {

// A projectile that only remembers where and for whom it was made.
class MarkerMount : public Mount {
    SKY_COMPONENT(MarkerMount, Mount)
};
SKY_REFLECT(MarkerMount) {}

// Turns nothing: it records each direction asked for and counts the resets, while the test sets
// onTarget to say whether the weapon may shoot.
class StubAim : public WeaponAimBehaviour {
    SKY_COMPONENT(StubAim, WeaponAimBehaviour)
    bool onTarget = true;
    std::vector<Vec3> asked;
    int resets = 0;
    bool aim() const override { return onTarget; }
    void Aim(Vec3 v) override { asked.push_back(v); }
    void Reset() override { ++resets; }
};
SKY_REFLECT(StubAim) {}

// Counts plays without animating, so the turret tests can tell a real shot or explosion from a
// refused one.
class CountClip : public UnitAnimationClip {
    SKY_COMPONENT(CountClip, UnitAnimationClip)
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(CountClip) {}

class WeaponTest : public WeaponsTest {
protected:
    // The muzzle is an object of its own and not a child of the gun, so tests can move and turn it
    // without touching the weapon. Its position differs from the origin, which shows that shots
    // start at the muzzle.
    void SetUp() override {
        WeaponsTest::SetUp();
        marker = rt.CreateTemplateObject("Marker")->AddComponent<MarkerMount>();
        muzzle = Object("Muzzle", {0, 2, 3});
    }
    // Finds the live copies and not the template, since tests expect an empty list before the
    // first shot. The cannon test also relies on the copies coming in the order they were fired.
    std::vector<MarkerMount*> Shots() const { return rt.FindObjectsOfType<MarkerMount>(); }

    MachineGun* Gun(float cooldown, float heat, float cooling = 0.1f) {
        GameObject* o = Object("Gun");
        o->SetActive(false); // enabled once set up, as a loaded template would be
        auto* gun = o->AddComponent<MachineGun>();
        gun->mount = marker;
        gun->point = &muzzle->transform();
        gun->cooldown = cooldown;
        gun->heat = heat;
        gun->cooling = cooling;
        // Enabling starts a reload from the cooldown, so the cooldown must be in place first.
        // Otherwise the timer would start from the default value.
        o->SetActive(true);
        return gun;
    }
    BombLauncher* Launcher(int bombs) {
        GameObject* o = Object("Launcher");
        o->SetActive(false);
        auto* launcher = o->AddComponent<BombLauncher>();
        launcher->mount = marker;
        launcher->point = &muzzle->transform();
        launcher->maxBombCount = bombs;
        // No reload to wait for, so ready() depends only on the bombs, the block and the roll.
        launcher->cooldown = 0;
        o->SetActive(true);
        return launcher;
    }

    MarkerMount* marker = nullptr;
    GameObject* muzzle = nullptr;
};

TEST_F(WeaponTest, ReloadTimerRunsInFrameTimeAndReadyMeansAtOrBelowZero) {
    auto* gun = Gun(0.11f, 0);
    EXPECT_FALSE(gun->ready()); // enabling reloads: first shot one cooldown later
    EXPECT_NEAR(gun->rate(), 0, 1e-6);
    Frames(2);
    // Two steps of 0.02 s take the timer from 0.11 to 0.07, so the rate is 1 - 0.07 / 0.11, about
    // 0.36. Four more steps bring the timer to -0.01 and the rate to about 1.09, so a reader of
    // rate() must expect values above 1.
    EXPECT_NEAR(gun->rate(), 1 - 0.07f / 0.11f, 1e-4);
    EXPECT_FALSE(gun->ready());
    Frames(4); // 0.12 s: slightly below 0, not clamped
    EXPECT_TRUE(gun->ready());
    EXPECT_LT(gun->timer, 0);
    EXPECT_GT(gun->rate(), 1);
}

TEST_F(WeaponTest, ZeroCooldownIsReadyTheFrameAfterEveryShot) {
    auto* gun = Gun(0, 0);
    Frame();
    // Each pass asks for readiness before the shot and then runs one frame, so the three shots
    // fall on consecutive frames.
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(gun->ready());
        gun->Fire();
        EXPECT_FLOAT_EQ(gun->rate(), 1); // no 0 / 0 for the HUD
        Frame();
    }
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(WeaponTest, MachineGunShotPutsTheBulletAtTheMuzzleWithTheOwnerAndRaisesFireThenReload) {
    auto* gun = Gun(0.5f, 0.1f);
    gun->id = 7;
    // A quarter turn about y takes the forward from +z to +x, the direction the bullet must have
    // below.
    muzzle->transform().setRotation(math::Euler(0, 90, 0));
    std::vector<std::string> events;
    gun->onFire.Subscribe(nullptr, 1, [&](Weapon&) { events.push_back("fire"); });
    gun->onReload.Subscribe(nullptr, 1, [&](Weapon&) { events.push_back("reload"); });
    // 26 steps are 0.52 s against a cooldown of 0.5. Exactly 25 would end on the limit, where
    // float rounding could leave the timer just above 0.
    Frames(26);
    gun->Fire();
    gun->Fire(); // reloading: ignored
    ASSERT_EQ(Shots().size(), 1u);
    MarkerMount* bullet = Shots()[0];
    EXPECT_EQ(bullet->weapon, 7);
    EXPECT_TRUE(math::Approximately(bullet->position(), {0, 2, 3}));
    EXPECT_TRUE(math::Approximately(bullet->forward(), {1, 0, 0}));
    // One pair only: the refused second shot raises neither event. Listeners may count on the shot
    // being announced before its reload.
    EXPECT_EQ(events, (std::vector<std::string>{"fire", "reload"}));
    // Heat is added only by a shot that really leaves, so the refused one costs nothing.
    EXPECT_FLOAT_EQ(gun->overheat, 0.1f);
}

TEST_F(WeaponTest, ShotThatPassesFullHeatAddsThePenaltyAndExactlyFullDoesNot) {
    const struct {
        float heat;
        int shots;
        float overheat;
    } cases[] = {
        {0.5f, 2, 1.0f}, // exactly full: no penalty, yet stopped
        {0.6f, 2, 1.7f}, // 1.2 + 0.5
        {0.3f, 3, 0.9f}, // still below full
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.heat);
        // With no cooldown the shots can follow each other without a frame between them, so
        // nothing cools and the sums stay exact.
        auto* gun = Gun(0, c.heat);
        for (int i = 0; i < c.shots; ++i)
            gun->Fire();
        EXPECT_NEAR(gun->overheat, c.overheat, 1e-5);
        // The limit itself already stops the gun: at 1.0 it is not ready, although only a value
        // above 1 takes the extra 0.5.
        EXPECT_EQ(gun->ready(), c.overheat < 1);
        if (!gun->ready()) {
            gun->Fire(); // a shot while overheated changes nothing
            EXPECT_NEAR(gun->overheat, c.overheat, 1e-5);
        }
        gun->gameObject().SetActive(false);
    }
}

TEST_F(WeaponTest, OverheatedGunCoolsForMoreThanFiveSecondsBeforeItFiresAgain) {
    auto* gun = Gun(0, 0.51f); // two shots: 1.02, then the penalty: 1.52
    Frame();
    gun->Fire();
    gun->Fire();
    ASSERT_NEAR(gun->overheat, 1.52f, 1e-5);
    Frames(250); // 5 s at 0.1 per second: 1.02 left
    EXPECT_FALSE(gun->ready());
    // The gun must lose 1.52 - 1 = 0.52, which takes 5.2 s or 260 steps at this rate; these 15
    // bring the total to 265. It is ready again just below full heat and need not cool to 0.
    Frames(15); // 5.3 s
    EXPECT_TRUE(gun->ready());
    EXPECT_NEAR(gun->overheat, 0.99f, 1e-3);
}

TEST_F(WeaponTest, GunCoolsOnlyOnceItsReloadHasRunOut) {
    auto* gun = Gun(0.5f, 0.5f, 1);
    Frames(26);
    gun->Fire();
    // 0.4 s of the 0.5 s reload have passed by the end of this, so the heat must still be
    // untouched.
    Frames(20); // 0.4 s of reload left... running
    EXPECT_FLOAT_EQ(gun->overheat, 0.5f);
    // The first 0.1 s finishes the reload and the other 0.2 s cools at 1 per second, which leaves
    // about 0.3. Cooling during the reload as well would have brought it to 0.
    Frames(15); // loaded for about 0.2 s
    EXPECT_LT(gun->overheat, 0.5f);
    EXPECT_GT(gun->overheat, 0.2f);
}

TEST_F(WeaponTest, BombBayDropsUntilItRollsPastAbout107Degrees) {
    const struct {
        Vec3 euler;
        bool ready;
    } cases[] = {
        {{0, 0, 0}, true},    // upright
        {{90, 0, 0}, true},   // pointing straight down: up is horizontal
        {{0, 0, 100}, true},  // up.y = -0.17
        {{0, 0, 110}, false}, // up.y = -0.34
        {{0, 0, 180}, false}, // upside down
        {{0, 180, 0}, true},  // flying the other way
    };
    // The launcher is never fired, so its bombs last for all the cases and only the roll can
    // change the answer.
    auto* launcher = Launcher(3);
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        // The roll is read from the muzzle and afresh at each ready() call, so no frame is needed
        // after turning it.
        muzzle->transform().setRotation(math::Euler(c.euler));
        EXPECT_EQ(launcher->ready(), c.ready);
    }
}

TEST_F(WeaponTest, LauncherCountsBombsAndIsNotReadyBlockedOrEmpty) {
    auto* launcher = Launcher(2);
    std::vector<int> counts;
    launcher->onAmmoCountUpdated.Subscribe(nullptr, 1,
                                           [&](BombLauncher&, int n) { counts.push_back(n); });
    Frame();
    launcher->Fire();
    Frame();
    launcher->Fire();
    Frame();
    EXPECT_FALSE(launcher->ready()); // empty
    // Dropping from an empty bay makes no bomb and reports no count; a notice here would show up
    // as a third entry below.
    launcher->Fire();
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));

    launcher->DropBomb(); // no checks, no count change
    EXPECT_EQ(Shots().size(), 3u);
    EXPECT_EQ(launcher->bombCount(), 0);

    launcher->ReloadAmmo();
    // Refilling goes back to maxBombCount and tells the listeners, so a display need not ask for
    // the count.
    EXPECT_EQ(counts.back(), 2);
    int blocks = 0;
    launcher->onBlocked.Subscribe(nullptr, 1, [&](BombLauncher& l) {
        ++blocks;
        // The flag is checked on the first notice only. By the second the launcher is already
        // blocked, so blocked() is rightly true there.
        EXPECT_FALSE(l.blocked() && blocks == 1); // raised before the flag changes
    });
    launcher->Block(true);
    launcher->Block(true);
    // Blocking twice raises the event twice: it reports each call and not each change, so
    // listeners must bear repeats.
    EXPECT_EQ(blocks, 2);
    EXPECT_FALSE(launcher->ready());
    launcher->Block(false);
    EXPECT_TRUE(launcher->ready());
}

TEST_F(WeaponTest, CannonsShootWithoutOwnerAndTheFixedOneDropsTheMuzzleDepth) {
    // The x of 2 is there to be lost: the plain cannon keeps it, while the fixed one shoots from x
    // = 0 with the same y and z.
    muzzle->transform().setPosition({2, 1, 5});
    GameObject* guns = Object("Cannons");
    guns->SetActive(false);
    auto* cannon = guns->AddComponent<Cannon>();
    cannon->mount = marker;
    cannon->point = &muzzle->transform();
    cannon->cooldown = 0;
    auto* fixed = guns->AddComponent<FixedCannon>();
    fixed->mount = marker;
    fixed->point = &muzzle->transform();
    fixed->cooldown = 0;
    guns->SetActive(true);
    Frame();
    cannon->Fire();
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_TRUE(math::Approximately(Shots()[0]->position(), {2, 1, 5}));
    fixed->Fire();
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_TRUE(math::Approximately(Shots()[1]->position(), {0, 1, 5}));
    for (MarkerMount* m : Shots())
        EXPECT_EQ(m->weapon, 0);
}

class TurretTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        GameObject* o = Object("Turret", {}, "Enemy", Physics::kHittableLayer);
        // Inactive until the weapon, view, collider and health are all wired up, so nothing is
        // enabled half set.
        o->SetActive(false);
        collider = Sphere(o, 0.5f);
        auto* weapon = o->AddComponent<Cannon>();
        weapon->mount = marker;
        weapon->point = &muzzle->transform();
        weapon->cooldown = 0.1f;
        aim = o->AddComponent<StubAim>();
        weapon->aimBehaviour = aim;
        // The view has an object of its own, so it can be hidden on destruction while the turret's
        // object stays active.
        GameObject* look = Object("TurretView");
        view = look->AddComponent<UnitView>();
        fireClip = look->AddComponent<CountClip>();
        explodeClip = look->AddComponent<CountClip>();
        view->fireClip = fireClip;
        view->explodeClip = explodeClip;
        turret = o->AddComponent<Turret>();
        turret->weapon = weapon;
        turret->view = view;
        turret->sphereCollider = collider;
        turret->armor.health = 10;
        o->SetActive(true);
        // 0.12 s against the cooldown of 0.1 set above, so each test begins with a shot ready.
        Frames(6); // loaded
    }
    Turret* turret = nullptr;
    StubAim* aim = nullptr;
    SphereCollider* collider = nullptr;
    UnitView* view = nullptr;
    CountClip* fireClip = nullptr;
    CountClip* explodeClip = nullptr;
};

TEST_F(TurretTest, AimingFiresWheneverOnTargetAndLoaded) {
    aim->onTarget = false;
    turret->Aim({0, 1, 0});
    EXPECT_EQ(aim->asked.size(), 1u); // aimed even when it cannot shoot
    EXPECT_TRUE(Shots().empty());
    aim->onTarget = true;
    turret->Aim({0, 1, 0});
    turret->Aim({0, 1, 0}); // reloading
    EXPECT_EQ(Shots().size(), 1u);
    // Three calls to Aim() gave one shot, and the clip played once: it follows the shots and not
    // the requests.
    EXPECT_EQ(fireClip->plays, 1);
    turret->ResetAim();
    EXPECT_EQ(aim->resets, 1);
}

TEST_F(TurretTest, DestroyedTurretStaysAsAWreckOnceAndTakesNoMoreHits) {
    int destroyed = 0;
    turret->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++destroyed; });
    turret->Hit(Damage(10), {});
    // The first hit uses up all 10 points of health. The second finds a dead turret and must not
    // raise the event or play the explosion again.
    turret->Hit(Damage(10), {});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(turret->isAlive());
    // Only the collider is switched off, as the object that holds it must stay active.
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(explodeClip->plays, 1);
    EXPECT_TRUE(turret->gameObject().activeSelf()); // the wreck stays
}

TEST_F(WeaponTest, WeaponAimGoesThroughItsAimBehaviourAndIsOnTargetWithoutOne) {
    auto* gun = Gun(1, 0);
    // A weapon with no aim behaviour counts as on target; otherwise one that cannot turn could
    // never fire by itself.
    EXPECT_TRUE(gun->aim());
    gun->Aim({1, 0, 0}); // nothing to pass it to
    gun->Reset();
    auto* stub = gun->gameObject().AddComponent<StubAim>();
    stub->onTarget = false;
    gun->aimBehaviour = stub;
    EXPECT_FALSE(gun->aim());
    gun->Aim({1, 0, 0});
    gun->Reset();
    // One entry, because the Aim() made before the stub was assigned had nowhere to go and was not
    // kept for later.
    EXPECT_EQ(stub->asked, (std::vector<Vec3>{{1, 0, 0}}));
    EXPECT_EQ(stub->resets, 1);
}

TEST_F(WeaponTest, MissingTemplateOrMuzzleIsADataError) {
    auto* gun = Object("Bare")->AddComponent<MachineGun>();
    auto* launcher = gun->gameObject().AddComponent<BombLauncher>();
    auto* cannon = gun->gameObject().AddComponent<Cannon>();
    for (Component* c : std::vector<Component*>{gun, launcher, cannon}) {
        SCOPED_TRACE(c->GetType().name);
        auto problems = Problems(*c);
        // One problem for the template and one for the muzzle. The default cooldown must pass the
        // check as well, or there would be a third.
        EXPECT_EQ(problems.size(), 2u);
    }
    gun->cooldown = 0;
    // With the timer run out the reload no longer refuses the shot, so Fire() really gets as far
    // as the missing template.
    gun->timer = 0;
    gun->Fire(); // skipped, not a crash
    EXPECT_TRUE(Shots().empty());
}

// The reload runs down once a frame, so 0.07, 0.075 and 0.08 would all fire every 5th frame at
// 60 fps: only whole frames, or a hair under, say what they fire.
TEST_F(WeaponTest, CooldownsMustBeWholeFramesAtSixtyFramesPerSecond) {
    // Multiplied by 60, 0.116 is 6.96 frames and 0.249 is 14.94, both a hair under a whole number
    // and accepted. 0.08 is 4.8 and 0.07 is 4.2, too far off. -1 would be a whole -60 frames but
    // is refused for being negative.
    const struct {
        float cooldown;
        bool whole;
    } cases[] = {
        {0.116f, true}, {0.083f, true}, {0.066f, true}, {0.249f, true}, {0.4f, true},
        {0.35f, true},  {3.5f, true},   {0, true},      {0.07f, false}, {0.075f, false},
        {0.08f, false}, {0.11f, false}, {-1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooldown);
        EXPECT_EQ(Weapon::WholeFrames(c.cooldown), c.whole);
    }
    auto* gun = Object("Nest")->AddComponent<Cannon>();
    gun->cooldown = 0.08f;
    auto problems = Problems(*gun);
    // This cannon also lacks its template and muzzle, so the check counts only the messages that
    // begin with the cooldown's name.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.rfind("cooldown", 0) == 0; }),
              1);
}

} // namespace
