// The big cannon: idle until the mission starts, then one aimed shell every cooldown at the
// first target left on its list; destroyed targets leave the list, and a destroyed cannon is
// silent. Its shells can be shot down through their hit box.
#include "combat/BigCannon.h"

#include "WeaponsFixture.h"
#include "combat/AimShell.h"
#include "combat/Bullet.h"
#include "combat/ExplosionShell.h"
#include "combat/UnitView.h"
#include "engine/core/FieldCodecs.h"

using namespace engine;

namespace {

// Places a cannon with a muzzle, a view and two houses to shell, then lets steps of 0.02 s run and
// watches what it fires. Plays of the fire clip count the shots, Flying lists the shells in the
// air, and the houses record what reaches them. The cannon starts deactivated, so a test either
// calls MissionStarted or clears the flag before the first frame. Targets are taken from the front
// of the list, and the cannon drops them as they are destroyed.
class CountingFire : public UnitAnimationClip {
    SKY_COMPONENT(CountingFire, UnitAnimationClip)
public:
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(CountingFire) {}

class BigCannonTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        shell = ProjectileTemplate<AimShell>("Howitzer", "Foe", 5);
        shell->range = 10;
        shell->speed = 5; // 2 s of flight
        shell->splashRange = 1;
        GameObject* box = rt.CreateTemplateObject("HowitzerBox");
        box->setTag("Foe");
        box->setLayer(Physics::kHittableLayer);
        Sphere(box, 0.3f);
        box->AddComponent<ExplosionShell>()->aimShell = shell;
        // The hit box is a child of the shell template, so a shell in flight has its own box that
        // bullets can strike.
        box->transform().SetParent(&shell->gameObject().transform(), false);

        GameObject* o = Object("Gun", {0, -5, 40}, "Foe", Physics::kHittableLayer);
        collider = Sphere(o, 1);
        GameObject* muzzle = Object("Muzzle", {0, -3, 39});
        muzzle->transform().SetParent(&o->transform());
        GameObject* v = Object("View");
        v->transform().SetParent(&o->transform());
        gun = o->AddComponent<BigCannon>();
        gun->armor.type = Armor::Type::Structure;
        gun->armor.health = 50;
        gun->structureCollider = collider;
        gun->view = v->AddComponent<UnitView>();
        fire = v->AddComponent<CountingFire>();
        gun->view->fireClip = fire;
        gun->point = &muzzle->transform();
        gun->aimShell = shell;
        gun->cooldown = 1.01f; // clear of the steps' float sums: the 51st step fires
        gun->deactivate = true;
        // The order of the list decides who is shelled: the house at z 0 comes first. The 10
        // between the houses is far more than the splash of 1, so a shell at one does not touch
        // the other.
        for (float z : {0.0f, 10.0f}) {
            RecordingTarget* house = Victim("House", {0, -5, z}, "Friend", 12);
            houses.push_back(house);
            gun->targets.push_back(house);
        }
    }
    // Shells in flight now.
    std::vector<AimShell*> Flying() const {
        std::vector<AimShell*> out;
        // Shells that have gone off lie inactive in the pool and must not be taken for shells in
        // flight.
        for (AimShell* s : rt.FindObjectsOfType<AimShell>())
            if (s->gameObject().activeSelf()) out.push_back(s);
        return out;
    }

    AimShell* shell = nullptr;
    engine::SphereCollider* collider = nullptr;
    BigCannon* gun = nullptr;
    CountingFire* fire = nullptr;
    std::vector<RecordingTarget*> houses;
};

TEST_F(BigCannonTest, FirstShellComesOneCooldownAfterTheStartAtTheFirstTarget) {
    // Two seconds pass, nearly two cooldowns, so a cannon that ignored the flag would have fired
    // by now.
    Frames(100);
    EXPECT_EQ(fire->plays, 0) << "idle until the mission starts";
    gun->MissionStarted();
    // Fifty steps make 1.00 s, just short of the 1.01 cooldown, and the next one makes 1.02 and
    // fires.
    Frames(50);
    EXPECT_EQ(fire->plays, 0);
    Frame();
    ASSERT_EQ(fire->plays, 1);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->weapon, 0) << "nobody's kill";
    // The end point of the shell's curve is the position of the house it was aimed at.
    EXPECT_TRUE(math::Approximately(Flying()[0]->quadBez.point2, houses[0]->position()));
    // The second shot takes 51 steps again, so the wait starts over in full after a shot.
    Frames(50);
    EXPECT_EQ(fire->plays, 1);
    Frame();
    EXPECT_EQ(fire->plays, 2) << "one a cooldown";
    Frames(100);
    // The first shell has had about 3 s for its 2 s flight. The second is only just due, so the
    // number of hits is left open above 1.
    EXPECT_GE(houses[0]->hits.size(), 1u);
    EXPECT_TRUE(houses[1]->hits.empty());
}

TEST_F(BigCannonTest, DestroyedTargetsLeaveTheListAndWithNoneLeftItNeverFires) {
    // With the flag cleared before its first frame, the cannon runs without waiting for
    // MissionStarted.
    gun->deactivate = false;
    Frame(); // started: subscribed to its targets
    houses[0]->Hit(Damage(20), {});
    ASSERT_EQ(gun->targets.size(), 1u);
    EXPECT_EQ(gun->targets[0].get(), houses[1]);
    Frames(51);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_TRUE(math::Approximately(Flying()[0]->quadBez.point2, houses[1]->position()));

    houses[1]->Hit(Damage(20), {});
    EXPECT_TRUE(gun->targets.empty());
    // Taken after the last target is gone, so any later shot shows as a difference.
    const int shots = fire->plays;
    Frames(200);
    EXPECT_EQ(fire->plays, shots);
    EXPECT_GT(gun->timer, 0) << "the timer keeps being reset";
}

TEST_F(BigCannonTest, DestroyedCannonFallsSilent) {
    gun->MissionStarted();
    Frame();
    gun->Hit(Damage(60), {});
    EXPECT_FALSE(gun->isAlive());
    // Four seconds would be time for three shots, had the cannon still been working.
    Frames(200);
    EXPECT_EQ(fire->plays, 0);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(BigCannonTest, ShellShotDownInFlightExplodesWhereItIs) {
    gun->MissionStarted();
    Frames(51);
    ASSERT_EQ(Flying().size(), 1u);
    AimShell* shot = Flying()[0];
    Frames(25); // half way: high over the field
    // A bullet hanging where the shell will be two steps on: the shell flies into it.
    auto* bullet = ProjectileTemplate<Bullet>("Bullet", "Friend", 1, 0.05f);
    bullet->scatter = 0;
    bullet->speed = 0.001f;
    // Interp takes the share of the flight done, so 0.04 s, or two steps, is added to the shell's
    // timer before dividing by its whole flight time. Without scatter and almost without speed,
    // the bullet stays at that point of the curve.
    bullet->Instantiate(shot->quadBez.Interp((shot->timer + 0.04f) / shot->time), math::Identity(),
                        1);
    Frames(3);
    EXPECT_FALSE(shot->gameObject().activeSelf()) << "shot down";
    // This ends at step 179. The shell fired at step 51 would have landed around 151, while the
    // next one, fired around 102, is still in the air until about 202. A hit on the house could
    // therefore only come from the shell that was shot down.
    Frames(100);
    EXPECT_TRUE(houses[0]->hits.empty()) << "it never reached the house";
}

TEST_F(BigCannonTest, PlacedCannonNeedsItsViewAndSomethingToShell) {
    // Under a parent object the cannon counts as placed in a mission, and so it must have targets.
    GameObject* scenario = Object("Scenario");
    gun->gameObject().transform().SetParent(&scenario->transform());
    EXPECT_TRUE(Problems(*gun).empty());
    gun->targets.clear();
    EXPECT_EQ(Problems(*gun).size(), 1u);
    gun->view = nullptr;
    // The missing view is reported in addition to the empty target list, not in place of it.
    EXPECT_EQ(Problems(*gun).size(), 2u);

    // At the root of its file it is the template, which learns its targets where it is placed.
    GameObject* t = rt.CreateTemplateObject("Gun template");
    t->setLayer(Physics::kHittableLayer);
    Sphere(t, 1);
    auto* tmpl = t->AddComponent<BigCannon>();
    tmpl->armor.health = 10;
    tmpl->structureCollider = t->GetComponent<SphereCollider>();
    // The placed gun's view field was cleared above, so the view is looked up among its children.
    // View, muzzle and shell are borrowed from the fixture to leave the empty target list as the
    // only thing the check could object to.
    tmpl->view = gun->gameObject().GetComponentInChildren<UnitView>(true);
    tmpl->point = gun->point;
    tmpl->aimShell = shell;
    EXPECT_TRUE(Problems(*tmpl).empty()) << "a template's targets come with the mission";
}

} // namespace
