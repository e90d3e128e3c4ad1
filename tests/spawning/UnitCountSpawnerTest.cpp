// The count spawner's timing: a unit one step after the timer reaches the delay, no more alive
// than the limit, none past the total, finished once in the step after the last is gone.
#include "spawning/UnitCountSpawner.h"

#include "combat/Target.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class CountedTarget : public Target {
    SKY_COMPONENT(CountedTarget, Target)
};
SKY_REFLECT(CountedTarget) {}

// Makes a fresh target at the delegate's own place on every call.
class MakingDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(MakingDelegate, MissionUnitSpawnerDelegate)
public:
    std::vector<Target*> made;
    // Set to make SpawnUnit return null, as a delegate with no unit to give.
    bool empty = false;
    Target* SpawnUnit() override {
        if (empty) return nullptr;
        auto* t = engine::Runtime::Current().CreateObject("Unit")->AddComponent<CountedTarget>();
        t->armor.health = 1;
        // The delegate sits on the spawner's own object, so a unit appears where that object
        // stands at the moment of the call.
        t->setPosition(transform().position());
        made.push_back(t);
        return t;
    }
};
SKY_REFLECT(MakingDelegate) {}

class UnitCountSpawnerTest : public RuntimeFixture {
protected:
    void SetUp() override {
        engine::GameObject* o = rt.CreateObject("Spawner");
        delegate = o->AddComponent<MakingDelegate>();
        spawner = o->AddComponent<UnitCountSpawner>();
        spawner->spawnerDelegate = delegate;
        // Counts calls instead of setting a flag, so finishing twice shows up as 2.
        spawner->onFinished.Subscribe(nullptr, 1, [this](MissionUnitSpawner&) { ++finished; });
        Warm(); // the first frame counts no time
    }
    // One 0.02 s frame: one physics step.
    void Step(int n = 1) { Frames(n); }
    MakingDelegate* delegate = nullptr;
    UnitCountSpawner* spawner = nullptr;
    int finished = 0;
};

TEST_F(UnitCountSpawnerTest, DefaultsSendThreeOneAtATimeAndFinishOnce) {
    Step(45); // 0.9 s
    EXPECT_EQ(spawner->unitsSpawned(), 0) << "no unit before the delay has run";
    // 55 steps of 0.02 s make 1.1 s in all, so the first unit must come after 0.9 s and by 1.1 s.
    Step(10);
    ASSERT_EQ(spawner->unitsSpawned(), 1);
    Step(200);
    EXPECT_EQ(spawner->unitsSpawned(), 1) << "the limit of one holds while it lives";
    // Each round removes the one living unit, so the count goes from 1 to 2, then from 2 to 3. The
    // check 0.9 s after a loss shows that time spent waiting at the limit does not shorten the
    // next delay.
    for (int k = 1; k <= 2; ++k) {
        delegate->made.back()->Destroy();
        Step(45);
        EXPECT_EQ(spawner->unitsSpawned(), k) << "the timer starts again after the loss";
        Step(10);
        EXPECT_EQ(spawner->unitsSpawned(), k + 1);
    }
    EXPECT_EQ(finished, 0) << "a unit is still alive";
    delegate->made.back()->Destroy();
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(spawner->deactivate);
    // Another 4 s covers more than three delays, enough for a fourth unit or a second finish to
    // show.
    Step(200);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(spawner->unitsSpawned(), 3);
    EXPECT_EQ(spawner->unitsLost(), 3);
}

TEST_F(UnitCountSpawnerTest, DeactivatedSpawnerWaitsForTheMission) {
    spawner->deactivate = true;
    Step(200);
    EXPECT_EQ(spawner->unitsSpawned(), 0);
    spawner->MissionStarted();
    Step(55);
    EXPECT_EQ(spawner->unitsSpawned(), 1);
    spawner->MissionFinished();
    // Destroyed after the mission has ended: the loss opens the limit of one again, so the count
    // can stay at 1 only because the spawner has stopped.
    delegate->made.back()->Destroy();
    Step(200);
    EXPECT_EQ(spawner->unitsSpawned(), 1) << "the mission's end stops it";
}

TEST_F(UnitCountSpawnerTest, PrespawnedUnitsStandInARowAndIgnoreTheLimit) {
    spawner->deactivate = true;
    spawner->prespawnCount = 3;
    spawner->spawnDelay = 2;
    spawner->setPosition({0, 1, 5});
    spawner->MissionStarted();
    // No frame runs after MissionStarted, so the three are made inside that call. An ASSERT,
    // because the loop below indexes made[0] to made[2].
    ASSERT_EQ(delegate->made.size(), 3u);
    // Expected z is 5, 7 and 9: the gap of 2 matches the spawnDelay set above.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(delegate->made[static_cast<size_t>(i)]->position().z, 5.0f + 2.0f * i);
    EXPECT_EQ(spawner->unitsAlive(), 3);
}

TEST_F(UnitCountSpawnerTest, DelegateWithNothingCountsNothing) {
    delegate->empty = true;
    Step(200);
    EXPECT_EQ(spawner->unitsSpawned(), 0);
    EXPECT_EQ(finished, 0);
}

} // namespace
