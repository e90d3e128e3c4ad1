// Cargo: the warehouse's boxes one at a time, picked up, carried, worn by hits, delivered or
// lost; the transport objective; the trigger that answers deliveries; the unit box at a
// convoy's end and the flag that enemies take.
#include "MissionFixture.h"
#include "combat/BombLauncher.h"
#include "combat/Fraction.h"
#include "combat/Unit.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/SphereCollider.h"
#include "missions/Flag.h"
#include "missions/TransportationMission.h"
#include "missions/UnitBox.h"
#include "missions/Warehouse.h"
#include "missions/WarehouseTrigger.h"
#include "spawning/UnitSpawnerDelegate.h"
#include "world/BoxFalldownAnimation.h"
#include "world/Effect.h"
#include "world/Landscape.h"

namespace {

// Plays cargo missions step by step and checks what the warehouse, its box, the carrying plane and
// the listeners make of them. The first fixture builds a warehouse with a crate template and a
// plane; its helpers then move the plane onto the box, carry the box to its destination or wear it
// out with hits, while each final report is added as a letter to one string. A box exists from
// MissionStarted on, so the helpers may be called only after it. The progress bar here just keeps
// the last value it was given, so wear can be read as a number. The second fixture puts trucks of
// two opposing sides near a unit box and a flag.
class CargoBar : public ProgressBar {
    SKY_COMPONENT(CargoBar, ProgressBar)

public:
    // Starts outside the range of real progress: a fresh box shows 1 and each hit takes off a
    // tenth.
    float shown = -1;
    void SetProgress(float progress) override { shown = progress; }
};
SKY_REFLECT(CargoBar) {}

class CargoTest : public MissionFixture {
protected:
    void SetUp() override {
        MakeMessenger();
        engine::GameObject* o = Make("Warehouse");
        o->transform().setPosition({0, 0, -40});
        warehouse = o->AddComponent<Warehouse>();
        warehouse->spawnArea = Make("Yard", o)->AddComponent<SpawnPoint>();
        warehouse->spawnArea->setPosition({0, -4, -40});
        engine::GameObject* box = rt.CreateTemplateObject("Crate");
        auto* b = box->AddComponent<SupportBox>();
        // This radius comes back as the radius of the autopilot's goal while the box waits to be
        // picked up.
        b->radius = 1.2f;
        b->progressBar = Make("Bar")->AddComponent<CargoBar>();
        warehouse->boxPrefab = b;
        // One letter for each report, S for success and F for failure, so comparing the string
        // checks the result and also that it was reported once.
        warehouse->onFinished.Subscribe(nullptr, 1,
                                        [this](Warehouse&, bool ok) { reports += ok ? "S" : "F"; });
        plane = FlyRealPlane({0, 5, 0});
        Warm();
    }
    // Null once the last box is delivered. After a delivery or a loss it is already the next box,
    // so a pointer kept from before refers to the old one.
    SupportBox* Box() const { return warehouse->box(); }
    // The plane over the box on the ground: picked up at the next step.
    void PickUp() {
        plane->setPosition(Box()->position() + engine::Vec3(0, 0.5f, 0));
        Frame();
        // A failed ASSERT returns from this helper and not from the calling test, and it needs the
        // helper to return void.
        ASSERT_EQ(Box()->airplane(), plane);
    }
    // The box is moved together with the plane because on its own it needs many frames to settle
    // below it. Setting both lets a single frame see the box at the point.
    void CarryTo(engine::Vec3 point) {
        plane->setPosition(point);
        Box()->setPosition(point);
        Frame();
    }
    void Deliver() {
        PickUp();
        // The destination is asked of the box just picked up, since it can differ from one box to
        // the next.
        CarryTo(Box()->destinationPoint->position());
    }
    void Lose() {
        PickUp();
        // Hits are counted, not their damage: ten of them finish a box however weak they are, and
        // 0.001 each leaves the plane flying.
        for (int i = 0; i < 10; ++i)
            plane->Hit(Damage(0.001f), {});
    }
    Warehouse* warehouse = nullptr;
    Airplane* plane = nullptr;
    std::string reports;
};

TEST_F(CargoTest, ThreeBoxesDeliveredLostDeliveredEarnTwoHundredPointsAndOneMessage) {
    warehouse->boxCount = 3;
    warehouse->MissionStarted();
    ASSERT_NE(Box(), nullptr);
    Deliver();
    EXPECT_EQ(HudMessages(), std::vector<std::string>{"1/3 boxes delivered."});
    // The next box is there as soon as the last one is done with: one delivered, the second
    // already spawned.
    EXPECT_EQ(warehouse->boxesSpawned(), 2);
    Lose();
    EXPECT_EQ(HudMessages().size(), 1u) << "nothing after a loss";
    EXPECT_EQ(warehouse->boxesSpawned(), 3);
    Deliver();
    // One lost box among delivered ones does not spoil the mission. The score of 200 is 100 for
    // each of the two deliveries.
    EXPECT_EQ(reports, "S");
    EXPECT_EQ(HudMessages().size(), 1u) << "no message after the last box";
    EXPECT_EQ(player->score(), 200);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(CargoTest, OneBoxDeliveredReportsSuccessWithoutAMessage) {
    // boxCount is left at its default, which plays as a single box, so the first delivery is also
    // the last.
    warehouse->MissionStarted();
    Deliver();
    EXPECT_EQ(reports, "S");
    EXPECT_TRUE(HudMessages().empty());
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(CargoTest, EveryBoxLostReportsFailure) {
    warehouse->boxCount = 2;
    warehouse->MissionStarted();
    // The first loss reports nothing by itself; the single F comes after the second box is gone
    // too.
    Lose();
    PickUp();
    plane->Destroy(); // the carrier shot down: the box goes with it
    EXPECT_EQ(reports, "F");
}

TEST_F(CargoTest, HitsOnTheCarrierWearTheBoxUntilItExplodes) {
    warehouse->MissionStarted();
    PickUp();
    SupportBox* box = Box();
    auto* bar = static_cast<CargoBar*>(box->progressBar.get());
    EXPECT_FLOAT_EQ(bar->shown, 1);
    EXPECT_TRUE(plane->bombLauncher->blocked()) << "no bombs while carrying";
    int exploded = 0;
    box->onExploded.Subscribe(nullptr, 1, [&](SupportBox&) { ++exploded; });
    plane->Hit(Damage(0.001f), {});
    EXPECT_NEAR(bar->shown, 0.9f, 1e-5f);
    // Eight more hits make nine, one short of the end, so the tenth below must be the one that
    // explodes the box.
    for (int i = 0; i < 8; ++i)
        plane->Hit(Damage(0.001f), {});
    EXPECT_EQ(exploded, 0);
    plane->Hit(Damage(0.001f), {});
    EXPECT_EQ(exploded, 1) << "at the tenth hit";
    EXPECT_FALSE(plane->bombLauncher->blocked()) << "dropped: bombs again";
    // The spent box is switched off and can still be read here through the pointer taken earlier.
    EXPECT_FALSE(box->gameObject().activeSelf());
    // The box listens to its carrier's hits while it is carried. A handler left behind after the
    // drop would let later hits reach a box that is gone.
    EXPECT_TRUE(plane->onHit.empty());
}

// The lost box drops a falling crate where it was; the crate falls and bursts on the ground.
TEST_F(CargoTest, ALostBoxDropsAFallingCrateThatBurstsOnTheGround) {
    auto* fallT = rt.CreateTemplateObject("FallingCrate")->AddComponent<BoxFalldownAnimation>();
    fallT->gravity = 5;
    fallT->explosionEffect = rt.CreateTemplateObject("Burst")->AddComponent<Effect>();
    // Set on the template before the mission starts, so that the box made from it has the crate to
    // drop.
    warehouse->boxPrefab->falldownAnimation = fallT;
    warehouse->MissionStarted();
    PickUp();
    // Carried 20 units away from the yard at z -40, so the crate's z tells whether it fell from
    // the plane or from the spawn area.
    CarryTo({0, 5, -20});
    for (int i = 0; i < 10; ++i)
        plane->Hit(Damage(0.001f), {});
    auto falling = rt.FindObjectsOfType<BoxFalldownAnimation>();
    ASSERT_EQ(falling.size(), 1u);
    const engine::Vec3 start = falling[0]->position();
    EXPECT_NEAR(start.z, -20, 0.5f) << "from under the plane, not from the yard";
    EXPECT_GT(start.y, 2);
    Frames(2, 0.1);
    EXPECT_LT(falling[0]->position().y, start.y);
    // At most 100 steps of 0.05, or 5 seconds of play: a crate that misses the ground fails the
    // check below instead of looping for ever.
    for (int i = 0; i < 100 && falling[0]->gameObject().activeSelf(); ++i)
        Frames(1, 0.05);
    EXPECT_FALSE(falling[0]->gameObject().activeSelf());
    auto bursts = rt.FindObjectsOfType<Effect>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->position().z, start.z, 1e-4f);
    EXPECT_LE(bursts[0]->position().y, 0.3f);
}

TEST_F(CargoTest, ACarriedBoxHangsBelowThePlaneButNeverBelowTheGround) {
    engine::GameObject* ground = Make("Landscape");
    ground->setTag(Landscape::TAG);
    // Two points at height -3 on either side of the yard give flat ground under the whole flight.
    for (float z : {-60.f, 60.f})
        Make("P", ground)->transform().setPosition({0, -3, z});
    ground->AddComponent<Landscape>()->calculateAtStart = true;
    engine::Transform* far = &Make("FarAway")->transform();
    far->setPosition({0, 0, 60});
    // Without this the destination would be the warehouse itself, at z -40 where the plane hovers,
    // and the box would count as delivered instead of hanging.
    warehouse->destinationPoints = {far};
    warehouse->MissionStarted();
    Frame();
    PickUp();
    SupportBox* box = Box();
    box->Start(); // finds the ground made after its first frame
    plane->setPosition({0, 4, -40});
    Frames(120);
    EXPECT_NEAR(box->position().y, 4 - box->robeLength, 0.05f) << "robeLength below the plane";
    // Half a unit above the ground at -3. The full robeLength no longer fits below the plane, so
    // the ground decides the box's height.
    plane->setPosition({0, -2.5f, -40});
    Frames(120);
    EXPECT_NEAR(box->position().y, -3, 0.05f) << "on the ground, not in it";
    EXPECT_EQ(box->lineRenderer.get(), nullptr);
}

TEST_F(CargoTest, BoxesGoToTheDestinationsInTurnAdvancingOnlyOnDeliveries) {
    engine::Transform* a = &Make("Pier")->transform();
    engine::Transform* b = &Make("Fort")->transform();
    a->setPosition({0, 0, 20});
    b->setPosition({0, 0, 40});
    warehouse->destinationPoints = {a, b};
    warehouse->boxCount = 4;
    warehouse->MissionStarted();
    std::vector<engine::Transform*> to;
    for (char step : std::string("dldd")) {
        // The destination is noted before each step. The first delivery moves from the pier to the
        // fort, the loss stays at the fort, the next delivery wraps round to the pier.
        to.push_back(Box()->destinationPoint.get());
        if (step == 'd')
            Deliver();
        else
            Lose();
    }
    EXPECT_EQ(to, (std::vector<engine::Transform*>{a, b, b, a}));
}

TEST_F(CargoTest, WithoutDestinationsTheBoxGoesToTheWarehouseAndTheAutopilotIsToldWhere) {
    warehouse->MissionStarted();
    EXPECT_EQ(Box()->destinationPoint.get(), &warehouse->transform());
    AutoPilotGoal::Goal g = warehouse->CurrentGoal();
    EXPECT_EQ(g.kind, AutoPilotGoal::Kind::FlyTo);
    EXPECT_EQ(g.point, Box()->position()) << "first the box";
    EXPECT_FLOAT_EQ(g.radius, 1.2f);
    PickUp();
    EXPECT_EQ(warehouse->CurrentGoal().point, warehouse->position()) << "then where it goes";
    CarryTo(warehouse->position());
    // The one box has been delivered, so there is nothing left to fly to.
    EXPECT_EQ(warehouse->CurrentGoal().kind, AutoPilotGoal::Kind::None);
}

TEST_F(CargoTest, NoBoxesIsADataErrorAndEndsTheMissionAtOnce) {
    warehouse->boxCount = 0;
    EXPECT_EQ(Problems(*warehouse).size(), 1u);
    warehouse->MissionStarted();
    EXPECT_EQ(reports, "F");
}

TEST_F(CargoTest, TheTransportObjectiveFollowsTheWarehouse) {
    std::string ends;
    for (int boxes : {1, 2}) {
        auto* m = Make("Objective")->AddComponent<TransportationMission>();
        auto* w = Make("Other")->AddComponent<Warehouse>();
        m->warehouse = w;
        m->onCompleted.Subscribe(nullptr, 1, [&](Mission&) { ends += "c"; });
        m->onFailed.Subscribe(nullptr, 2, [&](Mission&) { ends += "f"; });
        // The objective gets a frame to start and listen to its warehouse before the event is
        // raised by hand.
        Frame();
        // No box is played here: the loop's value just makes the flag true on the first pass and
        // false on the second, giving "c" and then "f".
        w->onFinished.Raise(*w, boxes == 1);
    }
    EXPECT_EQ(ends, "cf");
}

TEST_F(CargoTest, EachDeliveryBringsOneUnitFromTheTriggeredSpawner) {
    auto* raiders = Make("Raiders")->AddComponent<UnitTimeSpawner>();
    raiders->maxUnitLimit = 0; // sends nothing by itself
    auto* delegate = Make("Delegate")->AddComponent<UnitSpawnerDelegate>();
    engine::GameObject* unit = rt.CreateTemplateObject("Raider");
    auto* u = unit->AddComponent<Unit>();
    u->movement = unit->AddComponent<Movement>();
    u->armor.health = 1;
    delegate->unitPrefab = u;
    delegate->spawnLocation = &Make("Sky")->transform();
    raiders->spawnerDelegate = delegate;
    auto* trigger = Make("Trigger")->AddComponent<WarehouseTrigger>();
    trigger->warehouse = warehouse;
    trigger->unitTimeSpawner = raiders;
    warehouse->boxCount = 2;
    raiders->MissionStarted();
    Frame();
    warehouse->MissionStarted();
    // A long quiet run shows that the spawner sends nothing by itself. The units counted
    // afterwards come from the deliveries, and the limit of 0 does not hold them back.
    Frames(100);
    EXPECT_EQ(raiders->unitsSpawned(), 0);
    Deliver();
    EXPECT_EQ(raiders->unitsSpawned(), 1);
    Deliver();
    EXPECT_EQ(raiders->unitsSpawned(), 2);
}

// Sides and ground units for the unit box and the flag.
class PropsTest : public MissionFixture {
protected:
    void SetUp() override {
        friends = Side("Friend");
        foes = Side("Foe");
        // Each side names the other, so both must exist before the links are set.
        friends->enemy = foes;
        foes->enemy = friends;
        unitTemplate = rt.CreateTemplateObject("Truck");
        auto* u = unitTemplate->AddComponent<Unit>();
        u->movement = unitTemplate->AddComponent<Movement>();
        u->armor.health = 5;
        u->armor.type = Armor::Type::Vehicles;
        Warm();
    }
    // The tag ties props to a side: the town and the flag below carry "Friend" and so belong with
    // the first one.
    Fraction* Side(const std::string& tag) {
        engine::GameObject* o = Make(tag);
        o->setTag(tag);
        return o->AddComponent<Fraction>();
    }
    Unit* Truck(Fraction* side, float z, Armor::Type type = Armor::Type::Vehicles) {
        Unit* t =
            unitTemplate->GetComponent<Unit>()->Instantiate({0, 0, z}, engine::math::Identity());
        // The type is set on the copy, so the template stays a vehicle for the trucks made later.
        t->armor.type = type;
        side->AddUnit(*t);
        return t;
    }
    Fraction* friends = nullptr;
    Fraction* foes = nullptr;
    engine::GameObject* unitTemplate = nullptr;
};

TEST_F(PropsTest, UnitBoxTakesEachArrivingUnitOfItsSideOutOfTheGameOnce) {
    engine::GameObject* o = Make("Town");
    o->setTag("Friend");
    o->transform().setPosition({0, 0, 80});
    auto* town = o->AddComponent<UnitBox>();
    town->range = 1.5f;
    // With a range of 1.5 around z 80, this truck is 1 away and inside, the next is 10 away and
    // outside, and the enemy stands in the middle but belongs to the other side.
    Unit* arrived = Truck(friends, 79);
    Unit* onTheWay = Truck(friends, 70);
    Unit* enemy = Truck(foes, 80);
    int destroyed = 0;
    arrived->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++destroyed; });
    Frames(41); // two checks: the first step, then every 20th
    EXPECT_FALSE(arrived->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(destroyed, 0) << "not destroyed: no loss, no score";
    EXPECT_EQ(friends->units().size(), 1u) << "and off its side";
    EXPECT_EQ(town->unitsArrived(), 1) << "taken once";
    EXPECT_TRUE(onTheWay->gameObject().activeSelf());
    EXPECT_TRUE(enemy->gameObject().activeSelf()) << "only its own side";
}

TEST_F(PropsTest, AFlagIsTakenByTheFirstEnemyOfItsMaskWithinReach) {
    engine::GameObject* o = Make("Flag");
    o->setTag("Friend");
    o->transform().setPosition({0, 0, -45});
    o->setLayer(10);
    o->AddComponent<engine::SphereCollider>();
    auto* flag = o->AddComponent<Flag>();
    flag->armor.health = 1;
    flag->radius = 2;
    EXPECT_TRUE(Problems(*flag).empty()) << Problems(*flag).front();
    int taken = 0;
    flag->onDestroyed.Subscribe(nullptr, 1, [&](Target&) { ++taken; });
    // One unit from the flag and so within its radius of 2, but its armor type is not in the mask.
    // The truck after it has the right type and is 15 away.
    Truck(foes, -44, Armor::Type::Aircraft); // a plane flying past
    Truck(foes, -30);
    Frames(10);
    EXPECT_EQ(taken, 0);
    Unit* tank = Truck(foes, -46);
    Frames(5);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(flag->captured());
    Frames(5);
    // Being captured does not stop the flag from raising onDestroyed again, so a listener has to
    // cope with more than one call for the same flag.
    EXPECT_EQ(taken, 2) << "an enemy that stays takes it again";
    // With the tank gone the count stands still, which shows that the repeats depend on an enemy
    // within reach.
    tank->Remove();
    Frames(10);
    EXPECT_EQ(taken, 2);
    flag->unitMask = 15;
    EXPECT_EQ(Problems(*flag).size(), 1u) << "aircraft in the mask";
}

} // namespace
