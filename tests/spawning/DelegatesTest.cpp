// Spawner delegates and the spawner framework: what each delegate makes and where, the order of
// place and template, empty lists, the mission link and the disabler.
#include "../player/FakePlane.h"
#include "combat/Unit.h"
#include "engine/core/FieldCodecs.h"
#include "spawning/AirplaneSpawnerDelegate.h"
#include "spawning/AirplanesSpawnerDelegate.h"
#include "spawning/AirshipSpawnerDelegate.h"
#include "spawning/MissionUnitSpawner.h"
#include "spawning/SpawnPoint.h"
#include "spawning/SpawnPoints.h"
#include "spawning/SpawnerDisabler.h"
#include "spawning/UnitSpawnerDelegate.h"

using engine::Vec3;

namespace {

// A spawner kind that records how the mission drives it and spawns on every step.
class StepSpawner : public MissionUnitSpawner {
    SKY_COMPONENT(StepSpawner, MissionUnitSpawner)

public:
    // Values passed to SetActive, in call order. The override only records them, so
    // SetActive(false) does not by itself stop FixedUpdate from spawning.
    std::vector<bool> activations;
    engine::Ref<MissionUnitSpawnerDelegate> spawnerDelegate;
    int spawned = 0;
    void SetActive(bool value) override { activations.push_back(value); }
    // With no delegate, or when the delegate returns null, the step counts and announces nothing.
    // The count goes up before UnitSpawned is called, so `spawned` already includes the unit being
    // announced.
    void FixedUpdate() override {
        if (MissionUnitSpawnerDelegate* d = spawnerDelegate.get())
            if (Target* t = d->SpawnUnit()) {
                ++spawned;
                UnitSpawned(*t);
            }
    }
};
SKY_REFLECT(StepSpawner) {}

// Adds nothing to Target: just enough of a component to serve as an airship template.
class PlainTarget : public Target {
    SKY_COMPONENT(PlainTarget, Target)
};
SKY_REFLECT(PlainTarget) {}

class DelegatesTest : public PlaneFixture {
protected:
    // Builds an area with one place per z, at (0, 1, z), in the order given. Only z differs, so a
    // test can tell from a unit's z which place was used. An empty list gives an area that exists
    // but has no places.
    SpawnPoints* Points(std::initializer_list<float> zs) {
        SpawnPoints* s = Make("Points")->AddComponent<SpawnPoints>();
        for (float z : zs) {
            engine::GameObject* p = Make("P");
            p->transform().setPosition({0, 1, z});
            s->points.emplace_back(&p->transform());
        }
        return s;
    }
};

// Templates and places advance together but wrap separately, at 2 and 3. The fourth spawn (i = 3)
// is back at the first place, z = 10, but takes template B, giving "B@10".
TEST_F(DelegatesTest, AirplanesAlternateTemplatesStartingWithTheFirst) {
    FakePlane* a = PlaneTemplate("A");
    FakePlane* b = PlaneTemplate("B");
    auto* d = Make("Delegate")->AddComponent<AirplanesSpawnerDelegate>();
    d->airplanePrefabs = {a, b};
    d->spawnArea = Points({10, 20, 30});
    std::vector<std::string> made;
    for (int i = 0; i < 5; ++i) {
        Target* t = d->SpawnUnit();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->gameObject().activeSelf());
        // The cast drops the fraction, so the places sit at whole z values to keep the labels
        // exact.
        made.push_back(t->name() + "@" + std::to_string(static_cast<int>(t->position().z)));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"A@10", "B@20", "A@30", "B@10", "A@20"}));
}

TEST_F(DelegatesTest, EmptyTemplateListIsADataErrorAndMakesNothing) {
    auto* d = Make("Delegate")->AddComponent<AirplanesSpawnerDelegate>();
    // A valid place is set, leaving the empty template list as the one problem to be reported.
    d->spawnArea = Make("Here")->AddComponent<SpawnPoint>();
    EXPECT_EQ(d->SpawnUnit(), nullptr);
    EXPECT_EQ(Problems(*d).size(), 1u);
}

TEST_F(DelegatesTest, EachDelegateMakesItsKindAtThePlaceGiven) {
    SpawnPoint* place = Make("Here")->AddComponent<SpawnPoint>();
    place->setPosition({0, 3, 7});
    // Heading is set as well as position because the made unit must take both from its place.
    place->setForward({0, 0, -1});

    auto* plane = Make("PlaneDelegate")->AddComponent<AirplaneSpawnerDelegate>();
    plane->airplanePrefab = PlaneTemplate("Plane");
    plane->spawnArea = place;

    engine::GameObject* shipTemplate = rt.CreateTemplateObject("Ship");
    auto* ship = Make("ShipDelegate")->AddComponent<AirshipSpawnerDelegate>();
    ship->airshipPrefab = shipTemplate->AddComponent<PlainTarget>();
    ship->spawnArea = place;

    // The list type is spelled out because the two pointers have different types, and a plain
    // braced list could not deduce a common one.
    for (MissionUnitSpawnerDelegate* d :
         std::initializer_list<MissionUnitSpawnerDelegate*>{plane, ship}) {
        Target* t = d->SpawnUnit();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->gameObject().activeInHierarchy());
        EXPECT_NEAR(glm::distance(t->position(), Vec3(0, 3, 7)), 0, 1e-5);
        EXPECT_NEAR(t->forward().z, -1, 1e-5);
    }
}

TEST_F(DelegatesTest, WithoutAPlaceOrTemplateNothingIsMade) {
    auto* plane = Make("PlaneDelegate")->AddComponent<AirplaneSpawnerDelegate>();
    plane->airplanePrefab = PlaneTemplate("Plane");
    EXPECT_EQ(plane->SpawnUnit(), nullptr); // no spawn area
    plane->spawnArea = Points({});
    EXPECT_EQ(plane->SpawnUnit(), nullptr); // an area with no place
    auto* unit = Make("UnitDelegate")->AddComponent<UnitSpawnerDelegate>();
    // The location is set here, so the missing template alone accounts for the null result and the
    // single problem.
    unit->spawnLocation = &Make("Here")->transform();
    EXPECT_EQ(unit->SpawnUnit(), nullptr); // no template
    EXPECT_EQ(Problems(*unit).size(), 1u);
}

TEST_F(DelegatesTest, MissionStartAndFinishActivateTheSpawner) {
    auto* s = Make("Spawner")->AddComponent<StepSpawner>();
    // Start and finish are sent through the listener interface; the recorded values show them
    // arriving as SetActive(true), then SetActive(false).
    MissionListener& listener = *s;
    listener.MissionStarted();
    listener.MissionFinished();
    EXPECT_EQ(s->activations, (std::vector<bool>{true, false}));
    EXPECT_EQ(s->unitsLost(), 0);
    int finished = 0;
    s->onFinished.Subscribe(nullptr, 1, [&](MissionUnitSpawner& who) {
        EXPECT_EQ(&who, s);
        ++finished;
    });
    s->Finish();
    EXPECT_EQ(finished, 1);
}

TEST_F(DelegatesTest, DisablerStopsTheSpawnerWhenItsTargetIsDestroyed) {
    auto* d = Make("Delegate")->AddComponent<AirplaneSpawnerDelegate>();
    d->airplanePrefab = PlaneTemplate("Plane");
    d->spawnArea = Make("Here")->AddComponent<SpawnPoint>();
    auto* s = Make("Spawner")->AddComponent<StepSpawner>();
    s->spawnerDelegate = d;
    FakePlane* factory = LivePlane();
    auto* disabler = Make("Disabler")->AddComponent<SpawnerDisabler>();
    disabler->unitSpawner = s;
    disabler->target = factory;
    int heard = 0;
    s->onUnitSpawned.Subscribe(nullptr, 1, [&](Target&) { ++heard; });
    Frames(3); // the first frame counts no time: two steps
    EXPECT_EQ(s->spawned, 2);
    factory->Destroy();
    // Steps run on during these frames, so a spawner still enabled would push the count past 2.
    Frames(5);
    EXPECT_EQ(s->spawned, 2);
    EXPECT_EQ(heard, 2);
    // StepSpawner's SetActive only records, so the stop has to show in the component's own enabled
    // flag.
    EXPECT_FALSE(s->enabled());
}

} // namespace
