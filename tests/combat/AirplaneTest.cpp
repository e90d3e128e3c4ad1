// Planes, airships and their engines: commands gated by the weapons' readiness, destruction
// through the pool, engines that hit their airship, and demo planes that leave on time.
#include "combat/Airplane.h"

#include "WeaponsFixture.h"
#include "combat/Airship.h"
#include "combat/AirshipEngine.h"
#include "combat/DemoAirplane.h"
#include "combat/Fraction.h"
#include "engine/core/FieldCodecs.h"
#include "flight/DriftMovement.h"

using namespace engine;

namespace {

// Builds plane, airship and demo-plane templates in code, instantiates copies of them and checks
// what the copies do when commanded, hit or left to run. Shots are counted as objects of a marker
// type and clip plays as plain integers, so no real projectile or effect is involved. Both
// fixtures fill a template in SetUp and hand out a copy through Spawn, which also runs one frame.
// A test that needs other values must therefore change the template before it calls Spawn.
// Destruction is read from the copy's state and from the number of idle objects under the
// template's name.
class MarkerShot : public Mount {
    SKY_COMPONENT(MarkerShot, Mount)
};
SKY_REFLECT(MarkerShot) {}

// Counts Play calls instead of showing anything, so a test can tell how often the plane triggered
// the clip.
class TallyClip : public UnitAnimationClip {
    SKY_COMPONENT(TallyClip, UnitAnimationClip)
    int plays = 0;
    void Play() override { ++plays; }
};
SKY_REFLECT(TallyClip) {}

class AirplaneTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        shot = rt.CreateTemplateObject("Shot")->AddComponent<MarkerShot>();
        GameObject* o = rt.CreateTemplateObject("Fighter");
        o->setTag("Enemy");
        auto* movement = o->AddComponent<PlaneMovementExt>();
        gun = o->AddComponent<MachineGun>();
        gun->mount = shot;
        gun->point = &o->transform();
        // With no cooldown, calls in the same frame can all shoot, which leaves overheating as the
        // one thing that stops the gun in these tests.
        gun->cooldown = 0;
        // At 0.6 a shot, one shot leaves the gun usable and the second is enough to block it.
        gun->heat = 0.6f;
        launcher = o->AddComponent<BombLauncher>();
        launcher->mount = shot;
        launcher->point = &o->transform();
        launcher->cooldown = 0;
        launcher->maxBombCount = 5;
        auto* view = o->AddComponent<UnitView>();
        // The fire clip has to be added before the explode clip: Clip() tells the two apart only
        // by component order, 0 for fire and 1 for explode.
        fireClip = o->AddComponent<TallyClip>();
        explodeClip = o->AddComponent<TallyClip>();
        view->fireClip = fireClip;
        view->explodeClip = explodeClip;
        fighter = o->AddComponent<Airplane>();
        fighter->movement = movement;
        fighter->machineGun = gun;
        fighter->bombLauncher = launcher;
        fighter->view = view;
        fighter->armor.type = Armor::Type::Aircraft;
        // One hit with an aircraft amount of 10 uses this up exactly, so tests can destroy the
        // plane with a single Damage(0, 0, 0, 10).
        fighter->armor.health = 10;
    }
    Airplane& Spawn() {
        Airplane* p = fighter->Instantiate({0, 5, 0}, math::Identity());
        Frame();
        return *p;
    }
    // The shot template is not part of the count: the upside-down test expects 0 although the
    // template already exists.
    size_t Shots() const { return rt.FindObjectsOfType<MarkerShot>().size(); }
    // The fixture's own clip pointers belong to the template, so plays of a spawned plane must be
    // read from the plane's components. The index is not checked and must be 0 or 1.
    static TallyClip& Clip(Airplane& p, int index) {
        return *p.gameObject().GetComponents<TallyClip>()[static_cast<size_t>(index)];
    }

    MarkerShot* shot = nullptr;
    Airplane* fighter = nullptr;
    MachineGun* gun = nullptr;
    BombLauncher* launcher = nullptr;
    TallyClip* fireClip = nullptr;
    TallyClip* explodeClip = nullptr;
};

TEST_F(AirplaneTest, OverheatedGunNeitherShootsNorPlaysTheFireClip) {
    Airplane& p = Spawn();
    p.Fire();
    p.Fire(); // 1.2: overheated
    p.Fire();
    // Three calls give two shots and two plays, so the clip follows the gun's actual shots and not
    // the command.
    EXPECT_EQ(Shots(), 2u);
    EXPECT_EQ(Clip(p, 0).plays, 2);
}

TEST_F(AirplaneTest, UpsideDownPlaneDropsNoBomb) {
    Airplane& p = Spawn();
    // Half a turn about z leaves the plane's up direction pointing down.
    p.transform().setRotation(math::Euler(0, 0, 180));
    p.DropBomb();
    EXPECT_EQ(Shots(), 0u);
    EXPECT_EQ(p.bombLauncher->bombCount(), 5);
    // The same plane, turned upright, drops at once, so the refused attempt cost it neither a bomb
    // nor its readiness.
    p.transform().setRotation(math::Identity());
    p.DropBomb();
    EXPECT_EQ(Shots(), 1u);
}

TEST_F(AirplaneTest, SetIdReachesTheBulletsAndBombs) {
    Airplane& p = Spawn();
    p.SetId(1);
    p.Fire();
    p.DropBomb();
    auto shots = rt.FindObjectsOfType<MarkerShot>();
    // Gun and launcher share one shot template, so the loop cannot tell a bullet from a bomb. This
    // count makes sure that both weapons released something before the ids are compared.
    ASSERT_EQ(shots.size(), 2u);
    for (MarkerShot* s : shots)
        EXPECT_EQ(s->weapon, 1);
    EXPECT_EQ(p.id, 1);
}

TEST_F(AirplaneTest, ThroughItsPlaneInterfaceTheTemplateSpawnsAndThePlaneAnswers) {
    // The world check, the player's side and the spawners see a plane only as a Plane.
    Plane* templ = Plane::Of(static_cast<engine::Object*>(fighter));
    ASSERT_NE(templ, nullptr);
    Plane* plane = templ->InstantiatePlane({0, 5, 0}, math::Identity());
    ASSERT_NE(plane, nullptr);
    // The cast back to the concrete class is only there to reach the machine gun, which is
    // compared with the interface's answer below.
    Airplane* p = dynamic_cast<Airplane*>(plane);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, fighter);
    Frame();
    EXPECT_TRUE(plane->isAlive());
    plane->Fire();
    EXPECT_FLOAT_EQ(plane->gunOverheat(), p->machineGun->overheat);
    // The equality above would also hold with both values at 0, so this makes sure that the shot
    // really heated the gun.
    EXPECT_GT(plane->gunOverheat(), 0);
    plane->Explode();
    EXPECT_FALSE(plane->isAlive());
    EXPECT_EQ(Idle("Fighter"), 1u);
}

TEST_F(AirplaneTest, DestroyedPlaneIsPooledWholeAndStoppedAndExplodesLast) {
    Airplane& p = Spawn();
    p.Move({0, 1, 0});
    // Both captured values start at the opposite of what is expected, so a handler that is never
    // called fails the test.
    bool activeWhenDestroyed = false;
    float rateWhenDestroyed = 1;
    // The handler sees the plane between two states: its armor is used up, but it is still active.
    // The reset and the return to the pool come after the event, so a listener can still read the
    // plane as it was destroyed.
    p.onDestroyed.Subscribe(nullptr, 1, [&](Target& t) {
        activeWhenDestroyed = t.gameObject().activeSelf();
        rateWhenDestroyed = t.armorRate();
    });
    p.Hit(Damage(0, 0, 0, 10), {});
    p.Hit(Damage(0, 0, 0, 10), {}); // on the pooled plane: nothing
    EXPECT_TRUE(activeWhenDestroyed);
    EXPECT_FLOAT_EQ(rateWhenDestroyed, 0);
    EXPECT_FALSE(p.isAlive());
    // The armor is full again as soon as the plane is pooled, not only when it is next used.
    EXPECT_FLOAT_EQ(p.armorRate(), 1);
    EXPECT_EQ(p.movement->direction, Vec3(0));
    EXPECT_EQ(Clip(p, 1).plays, 1);
    EXPECT_EQ(Idle("Fighter"), 1u);
    // Getting the same address back proves that the plane was reused and not built anew.
    EXPECT_EQ(fighter->Instantiate({}, math::Identity()), &p);
}

class AirshipTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        // The side has to exist before an airship is spawned, because its engines look for a side
        // with their tag to join.
        Object("EnemySide", {}, "Enemy")->AddComponent<Fraction>();
        GameObject* o = rt.CreateTemplateObject("Zeppelin");
        o->setTag("Enemy");
        o->setLayer(Physics::kHittableLayer);
        Sphere(o, 1);
        auto* movement = o->AddComponent<Movement>();
        ship = o->AddComponent<Airship>();
        ship->movement = movement;
        ship->armor.health = 100;
        for (int i = 0; i < 2; ++i) {
            GameObject* e = rt.CreateTemplateObject("Engine" + std::to_string(i));
            e->setTag("Enemy");
            e->setLayer(Physics::kHittableLayer);
            // The engines hang under the airship template, so they are copied with it. Their
            // airship field names the template here, yet shooting an engine of a copy must hurt
            // that copy.
            e->transform().SetParent(&o->transform(), false);
            auto* engine = e->AddComponent<AirshipEngine>();
            engine->airship = ship;
            engine->engineCollider = Sphere(e, 0.3f);
            // This is what the hull takes when the engine is lost, 30 for whatever class the hull
            // has. It is separate from the damage that shot the engine off.
            engine->damageConfigurator = DamageConfigurator(30, 30, 30, 30);
            engine->armor.health = 5;
        }
    }
    Airship& Spawn() {
        Airship* s = ship->Instantiate({0, 8, 0}, math::Identity());
        Frame(); // engines join their side before their first frame
        return *s;
    }
    static std::vector<AirshipEngine*> Engines(Airship& s) {
        return s.gameObject().GetComponentsInChildren<AirshipEngine>(true);
    }
    Airship* ship = nullptr;
};

TEST_F(AirshipTest, EnginesJoinTheirSideAndEachShotOffEngineHitsTheAirship) {
    Airship& s = Spawn();
    Fraction* side = Fraction::Find("Enemy");
    EXPECT_EQ(side->units().size(), 2u);
    AirshipEngine* engine = Engines(s)[0];
    int shipHits = 0;
    s.onHit.Subscribe(nullptr, 1, [&](Target&, const Damage& d) {
        ++shipHits;
        EXPECT_EQ(d.weapon, 0); // nobody's kill
    });
    // The hit carries weapon id 1, while the handler above demands 0 on the hit that the engine
    // passes on to its airship.
    engine->Hit(Damage(5, 5, 5, 5, 1), {});
    EXPECT_FALSE(engine->isAlive());
    EXPECT_FALSE(engine->enabled());
    EXPECT_EQ(shipHits, 1);
    // The hull lost 30 of 100, which leaves 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(s.armorRate(), 0.7f);
    EXPECT_EQ(side->units().size(), 1u);
}

TEST_F(AirshipTest, LosingAnEngineCostsTheHullItsClassOfTheDamageAndItDriftsOn) {
    auto* drift = ship->gameObject().AddComponent<DriftMovement>();
    drift->unit = &ship->gameObject().transform();
    drift->speed = 0.5f;
    // Movement, engine damage and hull armor are all changed on the template, so they must be set
    // before Spawn makes the copy.
    ship->movement = drift;
    for (AirshipEngine* e : Engines(*ship))
        e->damageConfigurator = DamageConfigurator(0, 0, 45, 0); // only vehicles take it
    ship->armor.type = Armor::Type::Vehicles;
    ship->armor.health = 155;
    Airship& s = Spawn();
    const float z0 = s.position().z;
    // The engine has 5 health and is hit for 20, but the hull takes neither number: it takes the
    // engine's configured 45 and keeps 110 of 155.
    Engines(s)[0]->Hit(Damage(20), {});
    EXPECT_FALSE(Engines(s)[0]->isAlive());
    EXPECT_NEAR(s.armorRate(), 1 - 45.0f / 155, 1e-5f);
    EXPECT_TRUE(s.isAlive());
    Frames(50);
    EXPECT_NEAR(s.position().z - z0, 0.5f, 0.05f) << "a second on, it has drifted on";
    EXPECT_TRUE(Engines(s)[1]->isAlive());
}

TEST_F(AirshipTest, LastEngineFinishesAWeakAirshipAndItsDestructionComesFirst) {
    Airship& s = Spawn();
    // This leaves the hull 20 of its 100, less than the 30 a lost engine costs it.
    s.Hit(Damage(80), {});
    std::vector<std::string> order;
    s.onDestroyed.Subscribe(nullptr, 1, [&](Target&) { order.push_back("airship"); });
    AirshipEngine* engine = Engines(s)[1];
    engine->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { order.push_back("engine"); });
    engine->Hit(Damage(5), {});
    // The engine hits its airship before it raises its own event, so the airship's whole
    // destruction runs inside the engine's.
    EXPECT_EQ(order, (std::vector<std::string>{"airship", "engine"}));
    EXPECT_FALSE(s.isAlive());
}

TEST_F(AirshipTest, EnginesOfAPooledAirshipAreNotAliveAndComeBackWhenItIsUsedAgain) {
    Airship& s = Spawn();
    Fraction* side = Fraction::Find("Enemy");
    // One engine is shot off before the hull goes, so the checks below cover both a lost engine
    // and one that was intact when its airship was pooled.
    Engines(s)[0]->Hit(Damage(5), {});
    s.Hit(Damage(100), {});
    ASSERT_FALSE(s.isAlive());
    for (AirshipEngine* e : Engines(s))
        EXPECT_FALSE(e->isAlive()); // the living one too: its airship is gone
    EXPECT_TRUE(side->units().empty()) << "no ghost engine left on the side's list";

    Airship* again = ship->Instantiate({0, 8, 0}, math::Identity());
    ASSERT_EQ(again, &s);
    Frame();
    for (AirshipEngine* e : Engines(s)) {
        EXPECT_TRUE(e->isAlive());
        EXPECT_FLOAT_EQ(e->armorRate(), 1);
    }
    EXPECT_EQ(side->units().size(), 2u); // the re-armed one is a target again, listed once
    // A revived engine must be destructible again, not merely look alive.
    Engines(s)[0]->Hit(Damage(5), {});
    EXPECT_FALSE(Engines(s)[0]->isAlive());
}

TEST_F(AirshipTest, GunnerIndexOutsideTheWeaponsIsIgnored) {
    Airship& s = Spawn();
    // The airship was given no weapons, so index 0 is outside the list just as -1 and 3 are.
    for (int index : {-1, 0, 3}) {
        SCOPED_TRACE(index);
        s.Aim(index, {0, 1, 0});
        s.Fire(index);
        s.ResetAim(index);
        EXPECT_FALSE(s.HasWeapon(index));
    }
    // An empty slot in the weapon list is reported by the data check, although the calls above
    // tolerate a missing weapon.
    ship->weapons.push_back(nullptr);
    EXPECT_EQ(Problems(*ship).size(), 1u);
}

TEST_F(WeaponsTest, DemoPlaneLeavesAfterItsLifeTime) {
    const struct {
        float lifeTime;
        // A life time of 0 ends on the first step. With 0.09, four steps make 0.08 and the plane
        // stays, and the fifth makes 0.10 and it leaves.
        int steps;
    } cases[] = {{0, 1}, {0.09f, 5}}; // physics steps of 0.02 s
    for (auto& c : cases) {
        SCOPED_TRACE(c.lifeTime);
        // Each case needs a name of its own because Idle counts pooled objects by name.
        std::string name = "Demo" + std::to_string(c.steps);
        auto* demo = rt.CreateTemplateObject(name)->AddComponent<DemoAirplane>();
        demo->lifeTime = c.lifeTime;
        DemoAirplane* plane = demo->Instantiate({}, math::Identity());
        plane->setTitle("Ace");
        Frames(c.steps - 1);
        EXPECT_TRUE(plane->gameObject().activeSelf());
        Frame();
        EXPECT_FALSE(plane->gameObject().activeSelf());
        EXPECT_EQ(Idle(name), 1u);
    }
}

} // namespace
