// The spawners that keep the field stocked: bonuses on a cooldown and after waves, explosive
// barrels, and the menus' demo planes with their captions.
#include "combat/Barrel.h"
#include "combat/DemoAirplane.h"
#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "spawning/BarrelSpawner.h"
#include "spawning/BonusSpawnTrigger.h"
#include "spawning/BonusSpawnWaveTrigger.h"
#include "spawning/BonusSpawner.h"
#include "spawning/DemoAirplaneSpawner.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "spawning/SpawnPoint.h"
#include "spawning/UnitFrameWaveSpawner.h"
#include "spawning/UnitWaveSpawner.h"
#include "support/RuntimeFixture.h"

namespace {

// A pick-up that shows itself when put out and leaves when the test says so.
class FieldBonus : public Bonus {
    SKY_COMPONENT(FieldBonus, Bonus)

public:
    // Showing the object is all a test needs here, so the place and rotation handed over are
    // ignored.
    void Init(engine::Vec3, engine::Quat) override { gameObject().SetActive(true); }
    // The base call comes first, so whatever it does on removal happens while the object is still
    // active.
    void Remove() override {
        Bonus::Remove();
        gameObject().SetActive(false);
    }
};
SKY_REFLECT(FieldBonus) {}

// Has no behaviour of its own, so a wave's unit goes only when a test destroys it.
class FieldUnit : public Target {
    SKY_COMPONENT(FieldUnit, Target)
};
SKY_REFLECT(FieldUnit) {}

class FieldDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(FieldDelegate, MissionUnitSpawnerDelegate)

public:
    // Kept in order of creation, so back() is the unit of the newest wave; the objects belong to
    // the runtime, not to this list.
    std::vector<Target*> made;
    Target* SpawnUnit() override {
        auto* t = engine::Runtime::Current().CreateObject("Unit")->AddComponent<FieldUnit>();
        made.push_back(t);
        return t;
    }
};
SKY_REFLECT(FieldDelegate) {}

// Keeps what the tests share: one spawn point, the delegate behind the waves, and the bonuses
// heard so far. The helpers fill the last two, so a test calls Bonuses() before reading `out` and
// Waves() before WipeWave().
class FieldSpawnersTest : public RuntimeFixture {
protected:
    FieldSpawnersTest() {
        Make("Pool")->AddComponent<SceneResources>();
        here = Make("Here")->AddComponent<SpawnPoint>();
    }
    // With a single template the choice of bonus cannot affect a test. The cooldown stays at its
    // default, which the frame counts in the tests take to be 10 s.
    BonusSpawner* Bonuses() {
        auto* s = Make("Bonuses")->AddComponent<BonusSpawner>();
        s->spawnArea = here;
        auto* original = rt.CreateTemplateObject("Crate")->AddComponent<FieldBonus>();
        original->range = 1;
        s->bonuses = {original};
        // Spawns land in `out` whether the cooldown, a trigger or a direct SpawnBonus() call
        // caused them, so its size is the number of bonuses ever put out, not the number still in
        // play.
        s->onBonusSpawned.Subscribe(nullptr, 1,
                                    [this](BonusSpawner&, Bonus& b) { out.push_back(&b); });
        return s;
    }
    // Three waves of one unit each, without delay.
    UnitWaveSpawner* Waves() {
        auto* s = Make("Waves")->AddComponent<UnitWaveSpawner>();
        delegate = Make("Delegate")->AddComponent<FieldDelegate>();
        // The waves share one delegate, so its `made` list gathers the units of all three in the
        // order they came.
        s->waves = {{delegate, 1, 0}, {delegate, 1, 0}, {delegate, 1, 0}};
        return s;
    }
    // Wipes out the wave that is out, after giving it a step to come.
    void WipeWave() {
        // Even a wave without delay needs a step to send its unit. Without this frame the first
        // call would read back() of an empty list, and later ones would destroy the previous
        // wave's unit a second time.
        Frames(1);
        delegate->made.back()->Destroy();
    }
    SpawnPoint* here = nullptr;
    FieldDelegate* delegate = nullptr;
    std::vector<Bonus*> out;
};

TEST_F(FieldSpawnersTest, BonusComesACooldownAfterTheStartAndAfterTheLastOneLeft) {
    BonusSpawner* s = Bonuses();
    Frames(1);
    // 600 frames of 0.02 s are 12 s, longer than the cooldown, so an empty list shows that time
    // alone does not bring a bonus before the start.
    Frames(600);
    EXPECT_TRUE(out.empty()) << "idle until the mission starts";
    s->MissionStarted();
    Frames(490); // 9.8 s
    EXPECT_TRUE(out.empty());
    // Brings the total to 510 frames, or 10.2 s since the start.
    Frames(20);
    ASSERT_EQ(out.size(), 1u) << "a little over the 10 s cooldown";
    // 20 s is two full cooldowns, so it is the bonus still out that holds the next one back.
    Frames(1000);
    EXPECT_EQ(out.size(), 1u) << "no second while the first is out";
    // Removal frees the place and starts a new cooldown: 490 more frames are too few, 510 are
    // enough.
    out[0]->Remove();
    EXPECT_EQ(s->usedBonuses(), 1);
    Frames(490);
    EXPECT_EQ(out.size(), 1u);
    Frames(20);
    EXPECT_EQ(out.size(), 2u);
    // The mission ends before the bonus is removed, so the place is free during the wait below and
    // only the idle state can keep a third bonus away.
    s->MissionFinished();
    out[1]->Remove();
    Frames(1000);
    EXPECT_EQ(out.size(), 2u) << "idle again after the mission";
}

TEST_F(FieldSpawnersTest, TriggerGivesABonusAfterEveryWaveButTheLast) {
    BonusSpawner* bonuses = Bonuses();
    UnitWaveSpawner* waves = Waves();
    auto* trigger = Make("Trigger")->AddComponent<BonusSpawnTrigger>();
    trigger->bonusSpawner = bonuses;
    trigger->waveSpawner = waves;
    Frames(1);
    waves->MissionStarted();
    // No bonus is removed between the waves, so the second goes out while the first is still
    // there. The third pass wipes out the last wave, which gives none.
    for (int i = 0; i < 3; ++i)
        WipeWave();
    EXPECT_EQ(out.size(), 2u) << "after waves 0 and 1, whatever the limit";
}

TEST_F(FieldSpawnersTest, WaveTriggerGivesABonusForListedWavesWhenThereIsRoom) {
    BonusSpawner* bonuses = Bonuses();
    UnitWaveSpawner* waves = Waves();
    auto* trigger = Make("Trigger")->AddComponent<BonusSpawnWaveTrigger>();
    trigger->bonusSpawner = bonuses;
    trigger->waveSpawner = waves;
    // Indices count from 0, so the three WipeWave() calls below end waves 0, 1 and 2.
    trigger->waves = {1, 2};
    Frames(1);
    waves->MissionStarted();
    WipeWave();
    EXPECT_EQ(out.size(), 0u) << "wave 0 is not listed";
    // A direct call needs neither a started mission nor a cooldown; it takes up the room before
    // wave 1 ends.
    bonuses->SpawnBonus();
    WipeWave();
    EXPECT_EQ(out.size(), 1u) << "wave 1 is listed, but a bonus is out";
    // Makes room before wave 2 ends. That is also the last wave, and it still gives a bonus
    // because it is listed, unlike with BonusSpawnTrigger.
    out[0]->Remove();
    WipeWave();
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(FieldSpawnersTest, TriggersFollowOnlyAUnitWaveSpawner) {
    auto* trigger = Make("Trigger")->AddComponent<BonusSpawnTrigger>();
    trigger->bonusSpawner = Bonuses();
    engine::GameObject* timed = Make("Timed");
    timed->AddComponent<UnitFrameWaveSpawner>();
    // The lookup goes by type, so it yields null here. The bonus spawner is set, which leaves the
    // missing wave spawner as the one problem Validate reports.
    trigger->waveSpawner = timed->GetComponent<UnitWaveSpawner>();
    EXPECT_EQ(trigger->waveSpawner.get(), nullptr) << "a timed-wave spawner is no UnitWaveSpawner";
    EXPECT_EQ(engine::TypeInfo::Validate(*trigger).size(), 1u);
}

TEST_F(FieldSpawnersTest, BarrelsComeOnACooldownAndAreCountedWhenDestroyed) {
    auto* s = Make("Mines")->AddComponent<BarrelSpawner>();
    s->spawnArea = here;
    auto* mine = rt.CreateTemplateObject("Mine")->AddComponent<Barrel>();
    mine->armor.health = 1;
    s->barrels = {mine};
    s->barrelMaxLimit = 2;
    s->cooldown = 1;
    Frames(1);
    s->MissionStarted();
    // 200 frames are 4 s, time for more than two barrels at one a second, so it is the limit of 2
    // that stops the count.
    Frames(200);
    EXPECT_EQ(s->barrelLimit(), 2);
    std::vector<Barrel*> live;
    rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
        // Spawned barrels carry the template's name; the active check narrows the list to those in
        // play.
        if (o.activeInHierarchy() && o.name() == "Mine") live.push_back(o.GetComponent<Barrel>());
        return true;
    });
    ASSERT_EQ(live.size(), 2u);
    // Both counters change within this call, with no frame in between.
    live[0]->Explode();
    EXPECT_EQ(s->barrelsDestroyed(), 1);
    EXPECT_EQ(s->barrelLimit(), 1);
    // 51 frames are 1.02 s, just past the 1 s cooldown.
    Frames(51);
    EXPECT_EQ(s->barrelLimit(), 2) << "a cooldown after the loss";
}

TEST_F(FieldSpawnersTest, DemoPlanesTakePointsAndTitlesInTurnEachWithItsOwnCount) {
    auto* s = Make("Demo")->AddComponent<DemoAirplaneSpawner>();
    auto* banner = rt.CreateTemplateObject("Banner")->AddComponent<DemoAirplane>();
    // Far longer than the test runs, so no plane leaves before it is counted.
    banner->lifeTime = 100;
    s->demoAirplane = banner;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* p = Make("Point" + std::to_string(i));
        // The height equals the point's index, so a plane's y tells which point it took.
        p->transform().setPosition({0, static_cast<float>(i), 0});
        s->points.emplace_back(&p->transform());
    }
    s->titles = {"SKYREEL", "MATINEE"};
    s->delay = {0.15f, 0.15f}; // a plane every 8th step
    Frames(1);
    std::vector<std::pair<int, std::string>> sent;
    auto collect = [&] {
        sent.clear();
        rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
            // The template carries the same component, so it has to be left out of the list.
            if (auto* d = o.GetComponent<DemoAirplane>(); d && !o.isTemplate())
                sent.emplace_back(static_cast<int>(d->position().y), d->title());
            return true;
        });
    };
    Frames(1);
    collect();
    EXPECT_EQ(sent.size(), 1u) << "the first comes at the first physics step";
    // Planes come at steps 1, 9, 17 and 25; with 26 steps run there are four, and the fifth would
    // need step 33.
    Frames(25);
    collect();
    using P = std::pair<int, std::string>;
    // Plane i takes point i % 3 and title i % 2. The fourth, i = 3, is back at point 0 but has the
    // second title, which one shared counter starting over with the points would not give.
    EXPECT_EQ(sent,
              (std::vector<P>{{0, "SKYREEL"}, {1, "MATINEE"}, {2, "SKYREEL"}, {0, "MATINEE"}}));
}

TEST_F(FieldSpawnersTest, EmptyListsAndAnUnsetDelayAreDataErrors) {
    auto* bonuses = Make("B")->AddComponent<BonusSpawner>();
    auto* barrels = Make("R")->AddComponent<BarrelSpawner>();
    auto* demo = Make("D")->AddComponent<DemoAirplaneSpawner>();
    EXPECT_EQ(engine::TypeInfo::Validate(*bonuses).size(), 2u) << "no area, no bonuses";
    EXPECT_EQ(engine::TypeInfo::Validate(*barrels).size(), 2u) << "no area, no barrels";
    EXPECT_EQ(engine::TypeInfo::Validate(*demo).size(), 4u) << "template, points, titles, delay";
    // The delay is now set but the wrong way round, which has a message of its own.
    demo->delay = {3, 2};
    const auto problems = engine::TypeInfo::Validate(*demo);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "delay: min must not exceed max"),
              problems.end());
    EXPECT_EQ(bonuses->SpawnBonus(), nullptr) << "nothing to spawn, nowhere";
}

} // namespace
