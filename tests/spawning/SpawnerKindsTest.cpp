// The spawner kinds' timing and ends: frame, time and time-limit windows, waves one after
// another, timed waves, and the ends that keep a survival mission from waiting forever
// (exhausted by a disabler, nothing to make, empty waves).
#include "combat/Target.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "spawning/SpawnPoints.h"
#include "spawning/SpawnZone.h"
#include "spawning/SpawnerDisabler.h"
#include "spawning/UnitCountSpawner.h"
#include "spawning/UnitFrameSpawner.h"
#include "spawning/UnitFrameWaveSpawner.h"
#include "spawning/UnitTimeLimitSpawner.h"
#include "spawning/UnitTimeSpawner.h"
#include "spawning/UnitWaveSpawner.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A plain target; how it leaves play is up to the test, through Kill() or a bare Destroy().
class KindsUnit : public Target {
    SKY_COMPONENT(KindsUnit, Target)
};
SKY_REFLECT(KindsUnit) {}

// Makes a fresh unit at its own place on every call, unless told to have nothing.
class KindsDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(KindsDelegate, MissionUnitSpawnerDelegate)
public:
    // In order of creation across all waves that share the delegate, so made[i] is the unit
    // numbered i from 0.
    std::vector<KindsUnit*> made;
    // When set, SpawnUnit() returns null, as a delegate with nothing to make would.
    bool empty = false;
    const SpawnArea* area = nullptr; // where its units come from; none = one fixed node
    // Read by the data check on waves. SpawnUnit() below does not use it, so setting an area does
    // not move any unit.
    const SpawnArea* place() const override { return area; }
    Target* SpawnUnit() override {
        if (empty) return nullptr;
        auto* t = engine::Runtime::Current().CreateObject("Unit")->AddComponent<KindsUnit>();
        t->armor.health = 1;
        t->setPosition(transform().position());
        made.push_back(t);
        return t;
    }
};
SKY_REFLECT(KindsDelegate) {}

// Builds spawners of any kind with their ends written to one log, so the order of events, even
// between two spawners, can be compared as a string.
class SpawnerKindsTest : public RuntimeFixture {
protected:
    // The spawner comes back with its limits and delays at their defaults; each test sets the ones
    // it depends on before the first Step().
    template <class S>
    S* Spawner() {
        engine::GameObject* o = rt.CreateObject("Spawner");
        auto* s = o->AddComponent<S>();
        // Only single-unit spawners have this field; wave spawners get their delegates through
        // `waves`. The compile-time test keeps the line from being compiled for them.
        if constexpr (std::is_base_of_v<SingleUnitSpawner, S>) s->spawnerDelegate = Delegate();
        s->onFinished.Subscribe(nullptr, 1, [this](MissionUnitSpawner&) { log += "F"; });
        return s;
    }
    KindsDelegate* Delegate() { return rt.CreateObject("Delegate")->AddComponent<KindsDelegate>(); }
    // One 0.02 s frame: one physics step (the very first frame counts no time).
    void Step(int n = 1) { Frames(n); }
    // Destroyed by damage: armor gone, onDestroyed, out of play.
    static void Kill(Target* t) {
        // The armor must be empty before Destroy() raises its event, since spawners tell a
        // destruction from another way of leaving by it. With whole armor the unit would count as
        // lost but not as destroyed.
        t->armor.SetRate(0);
        t->Destroy();
        t->gameObject().SetActive(false);
    }
    // The cast holds only for spawners made by Spawner(), which gives them a KindsDelegate, and
    // only while a test has not replaced it.
    static KindsDelegate* DelegateOf(SingleUnitSpawner* s) {
        return static_cast<KindsDelegate*>(s->spawnerDelegate.get());
    }
    std::string log; // "F" per onFinished, "w<i>" per onWaveFinished
};

TEST_F(SpawnerKindsTest, FrameSpawnerKeepsTheFieldFullForItsWindowThenWaitsForTheLast) {
    auto* s = Spawner<UnitFrameSpawner>();
    s->lifeTime = 1;
    s->spawnDelay = 0.1f;
    s->maxUnitLimit = 2;
    Step(1);
    Step(6); // the timer passes 0.1 s at the sixth step
    EXPECT_EQ(s->unitsSpawned(), 1);
    Step(6);
    EXPECT_EQ(s->unitsSpawned(), 2);
    Step(20);
    EXPECT_EQ(s->unitsSpawned(), 2) << "no more than two alive";
    // Comes 32 counted steps, or 0.64 s, into the 1 s window, which leaves time for a replacement.
    Kill(DelegateOf(s)->made[0]);
    Step(6);
    EXPECT_EQ(s->unitsSpawned(), 3) << "a loss in the window is replaced";
    // Carries the timer well past 1 s. Two units are alive, so the spawner has stopped sending but
    // cannot finish.
    Step(60);
    EXPECT_EQ(s->unitsSpawned(), 3) << "the window is over";
    EXPECT_EQ(log, "") << "units are still alive";
    Kill(DelegateOf(s)->made[1]);
    Kill(DelegateOf(s)->made[2]);
    // This kind looks for its end in its own step, so the log is read after one more frame, not
    // straight after the last Kill().
    Step(1);
    EXPECT_EQ(log, "F");
    EXPECT_TRUE(s->deactivate);
    EXPECT_EQ(s->unitsLost(), 3);
}

TEST_F(SpawnerKindsTest, TimeSpawnerFinishesOnTheLastLossAndCountsOnlyDestructions) {
    auto* s = Spawner<UnitTimeSpawner>();
    // Two units in all, one at a time, so the second can come only after the first has left.
    s->maxUnitCount = 2;
    s->maxUnitLimit = 1;
    s->spawnDelay = 0.1f;
    Step(8);
    ASSERT_EQ(s->unitsSpawned(), 1);
    KindsUnit* first = DelegateOf(s)->made[0];
    first->Destroy(); // leaves some other way: its armor is whole
    first->gameObject().SetActive(false);
    // A unit that left without being destroyed still frees its place, so the second one comes.
    Step(7);
    ASSERT_EQ(s->unitsSpawned(), 2);
    EXPECT_EQ(log, "");
    Kill(DelegateOf(s)->made[1]);
    // No step runs between the Kill() and this check: the finish is raised from within the unit's
    // own event.
    EXPECT_EQ(log, "F") << "on the destruction itself";
    EXPECT_EQ(s->unitsDestroyed(), 1);
    EXPECT_FALSE(s->deactivate);
}

TEST_F(SpawnerKindsTest, TimeLimitSpawnerFinishesOnceItsWindowIsOverAndTheFieldEmpty) {
    // An empty field when the window closes used to leave the spawner unfinished for good.
    auto* empty = Spawner<UnitTimeLimitSpawner>();
    empty->time = 0.5f;
    empty->spawnDelay = 0.1f;
    // Its delegate never makes anything, so no loss can ever trigger the finish and the spawner
    // has to notice the end of the window by itself.
    DelegateOf(empty)->empty = true;
    auto* busy = Spawner<UnitTimeLimitSpawner>();
    busy->time = 0.5f;
    busy->spawnDelay = 0.1f;
    busy->maxUnitLimit = 1;
    Step(1);
    // 24 counted steps are 0.48 s, still inside the 0.5 s window; two more make 0.52 s.
    Step(24);
    EXPECT_EQ(log, "");
    Step(2);
    EXPECT_EQ(log, "F") << "the empty one, in its step after the window";
    ASSERT_EQ(busy->unitsSpawned(), 1);
    // A second after the window closed, the busy spawner is still waiting, because its one unit is
    // alive.
    Step(50);
    EXPECT_EQ(log, "F");
    Kill(DelegateOf(busy)->made[0]);
    EXPECT_EQ(log, "FF") << "the busy one, on its last unit's destruction";
    Step(50);
    EXPECT_EQ(log, "FF") << "each once";
}

TEST_F(SpawnerKindsTest, WavesComeOneAfterAnotherEachItsDelayAfterTheLastWasWipedOut) {
    auto* s = Spawner<UnitWaveSpawner>();
    s->onWaveFinished.Subscribe(nullptr, 2,
                                [this](WaveSpawner&, int i) { log += "w" + std::to_string(i); });
    KindsDelegate* d = Delegate();
    // The delays fall between steps of 0.02 s, so rounding cannot shift a wave: 0.11 s is over at
    // step 6 (0.10, then 0.12) and 0.51 s at step 26 (0.50, then 0.52).
    s->waves = {{d, 2, 0.11f}, {d, 1, 0.51f}, {d, 3, 0.11f}};
    Step(20);
    EXPECT_EQ(s->unitsSpawned(), 0) << "idle until the mission starts";
    s->MissionStarted();
    Step(5);
    EXPECT_EQ(s->unitsSpawned(), 0);
    Step(1);
    EXPECT_EQ(s->unitsSpawned(), 2) << "the whole wave at once";
    s->MissionFinished();
    // With one of its two units left the wave is not over; only the second Kill() logs w0 and
    // starts the next delay.
    Kill(d->made[0]);
    EXPECT_EQ(log, "");
    Kill(d->made[1]);
    EXPECT_EQ(log, "w0");
    Step(25);
    EXPECT_EQ(s->unitsSpawned(), 2);
    Step(1);
    EXPECT_EQ(s->unitsSpawned(), 3) << "the mission's end does not stop waves";
    Kill(d->made[2]);
    Step(6);
    ASSERT_EQ(s->unitsSpawned(), 6);
    // The third wave's units are made[3] to made[5], after two from the first wave and one from
    // the second.
    for (int i = 3; i < 6; ++i)
        Kill(d->made[static_cast<size_t>(i)]);
    EXPECT_EQ(log, "w0w1w2F");
    // One past the last index, which is how a finished run of waves reads.
    EXPECT_EQ(s->waveIndex(), 3);
    EXPECT_FALSE(s->hasActiveWave());
}

TEST_F(SpawnerKindsTest, TimedWavesStopStartingOnceTheirTimeIsUp) {
    // With time 0 the first wave still goes out, but no second follows; 100 s is ample for both.
    const std::pair<float, const char*> cases[] = {{0, "w0F"}, {100, "w0w1F"}};
    for (auto [time, expected] : cases) {
        // The log is shared with the spawner of the case before, so it starts afresh.
        log.clear();
        auto* s = Spawner<UnitFrameWaveSpawner>();
        s->onWaveFinished.Subscribe(
            nullptr, 2, [this](WaveSpawner&, int i) { log += "w" + std::to_string(i); });
        KindsDelegate* d = Delegate();
        s->waves = {{d, 1, 0}, {d, 1, 0}};
        s->time = time;
        s->MissionStarted();
        Step(2);
        ASSERT_EQ(d->made.size(), 1u);
        Kill(d->made[0]);
        Step(2);
        // In the time 0 case there is no second unit, so made[1] must not be touched.
        if (d->made.size() > 1) Kill(d->made[1]);
        EXPECT_EQ(log, expected) << "time " << time;
        // Time running out leaves the index on the wave just wiped out, 0; using up the waves
        // moves it past the last, 2.
        EXPECT_EQ(s->waveIndex(), time == 0 ? 0 : 2) << "the index stays when time is up";
        EXPECT_GT(s->missionTime(), 0);
    }
}

TEST_F(SpawnerKindsTest, NothingToSendFinishesAtOnce) {
    // Each would otherwise keep a survival mission waiting for ever.
    auto* noWaves = Spawner<UnitWaveSpawner>();
    auto* zeroWave = Spawner<UnitWaveSpawner>();
    zeroWave->onWaveFinished.Subscribe(nullptr, 2, [this](WaveSpawner&, int) { log += "w"; });
    KindsDelegate* nothing = Delegate();
    nothing->empty = true;
    // Three ways for a wave to come out empty: a count of 0, a delegate that returns null, and no
    // delegate at all. Each must still count as finished, or the next wave would never start.
    zeroWave->waves = {{Delegate(), 0, 0}, {nothing, 2, 0}, {nullptr, 2, 0}};
    auto* noDelegate = Spawner<UnitCountSpawner>();
    // Spawner() has just given it a delegate, so it is taken away again.
    noDelegate->spawnerDelegate = nullptr;
    noDelegate->deactivate = true;
    noWaves->MissionStarted();
    EXPECT_EQ(log, "F") << "no waves";
    noDelegate->MissionStarted();
    EXPECT_EQ(log, "FF") << "no delegate";
    zeroWave->MissionStarted();
    // The empty waves pass in the spawner's own steps, while the two spawners above finished
    // inside MissionStarted().
    Step(8);
    EXPECT_EQ(log, "FFwwwF") << "a wave of none, a wave of nothing, a wave without a delegate";
}

TEST_F(SpawnerKindsTest, ADisabledSpawnerFinishesOnceItsUnitsAreGone) {
    auto* s = Spawner<UnitCountSpawner>();
    // Ten units are planned but only two may be alive, so eight are still to come when the spawner
    // is disabled.
    s->maxUnitCount = 10;
    s->maxUnitLimit = 2;
    s->spawnDelay = 0.05f;
    auto* factory = rt.CreateObject("Factory")->AddComponent<KindsUnit>();
    factory->armor.health = 1;
    auto* disabler = rt.CreateObject("Disabler")->AddComponent<SpawnerDisabler>();
    disabler->unitSpawner = s;
    disabler->target = factory;
    Step(20);
    ASSERT_EQ(s->unitsAlive(), 2);
    // Destroying the disabler's target switches the spawner off within this call; its two units
    // stay in play and hold back the finish.
    Kill(factory);
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(log, "");
    Kill(DelegateOf(s)->made[0]);
    // 0.2 s is four spawn delays with a place free, time enough for a replacement if the spawner
    // still worked.
    Step(10);
    EXPECT_EQ(s->unitsSpawned(), 2) << "it sends nothing more";
    Kill(DelegateOf(s)->made[1]);
    // The eight units never sent are no longer waited for.
    EXPECT_EQ(log, "F");

    auto* idle = Spawner<UnitWaveSpawner>();
    idle->waves = {{Delegate(), 1, 100}};
    // The mission has not started and the wave's delay is 100 s; neither keeps Exhaust() from
    // finishing at once.
    idle->Exhaust();
    EXPECT_EQ(log, "FF") << "with nothing out it finishes at once";
}

TEST_F(SpawnerKindsTest, NotDeactivatedSpawnerPrespawnsAtItsFirstFrameAndAgainAtTheStart) {
    auto* s = Spawner<UnitCountSpawner>();
    // Three against a limit of one shows that the limit holds back regular spawning only, not the
    // prespawned units.
    s->prespawnCount = 3;
    s->maxUnitLimit = 1;
    Step(1);
    EXPECT_EQ(s->unitsAlive(), 3);
    // Another three come within this call, on top of those from the first frame: 3 + 3 = 6.
    s->MissionStarted();
    EXPECT_EQ(s->unitsAlive(), 6) << "whatever maxUnitLimit says";
}

TEST_F(SpawnerKindsTest, WaveDataIsChecked) {
    auto* s = Spawner<UnitFrameWaveSpawner>();
    EXPECT_EQ(engine::TypeInfo::Validate(*s).size(), 2u) << "no waves; time below 60 s";
    s->waves = {{Delegate(), 1, 5}, {nullptr, 0, -1}};
    s->time = 64;
    // The three problems all belong to the second wave; the first wave and the time pass.
    EXPECT_EQ(engine::TypeInfo::Validate(*s).size(), 3u)
        << "no delegate, no units, a negative delay";
    s->waves.pop_back();
    EXPECT_EQ(engine::TypeInfo::Validate(*s).size(), 1u) << "64 s < 5 s of delays + 60 s";
    // Exactly 5 + 60, so the bound itself is allowed.
    s->time = 65;
    EXPECT_TRUE(engine::TypeInfo::Validate(*s).empty());
}

TEST_F(SpawnerKindsTest, AWaveGivesEachOfItsUnitsAPointOfItsOwn) {
    // Units of one wave are made in one step: two on one node fly as one forever.
    struct Case {
        const char* name;
        int points; // -1: no place (a fixed node); 0: a place that is not a point list
        bool random;
        int units;
        const char* says; // "" when sound
    };
    // In turn, three points serve three units, but a fourth would get the first point again.
    // Random choice fails even with enough points, since it can pick one twice. A single unit has
    // nobody to share with, so a fixed node is fine for it.
    const Case cases[] = {
        {"one unit from a node", -1, false, 1, ""},
        {"two from a node", -1, false, 2, "from one fixed node"},
        {"two from a zone", 0, false, 2, "use SpawnPoints"},
        {"three from random points", 3, true, 3, "random SpawnPoints"},
        {"four from three points", 3, false, 4, "from 3 SpawnPoints"},
        {"three from three points", 3, false, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Spawner<UnitWaveSpawner>();
        KindsDelegate* d = Delegate();
        // A count of -1 enters neither branch and leaves the delegate without an area.
        if (c.points == 0) {
            d->area = rt.CreateObject("Zone")->AddComponent<SpawnZone>();
        } else if (c.points > 0) {
            auto* list = rt.CreateObject("Points")->AddComponent<SpawnPoints>();
            for (int k = 0; k < c.points; ++k)
                list->points.push_back(&rt.CreateObject("Point")->transform());
            list->random = c.random;
            d->area = list;
        }
        s->waves = {{d, c.units, 1}};
        // The messages are joined so that the search finds the expected text in whichever of them
        // it stands.
        std::string all;
        for (const std::string& p : engine::TypeInfo::Validate(*s))
            all += p + "\n";
        // A faulty case needs its text to appear among the messages; a sound one must have no
        // message at all.
        if (*c.says)
            EXPECT_NE(all.find(c.says), std::string::npos) << all;
        else
            EXPECT_EQ(all, "");
    }
}

} // namespace
