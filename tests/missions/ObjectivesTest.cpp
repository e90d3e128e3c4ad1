// Objectives (destroy, survive) and the score result with its penalties and statuses.
#include "MissionFixture.h"
#include "combat/Structure.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "missions/DestroyMission.h"
#include "missions/ScoreMissionResult.h"
#include "missions/SurvivalMission.h"
#include "missions/TutorialMissionResult.h"
#include "missions/UniversalMissionResult.h"
#include "spawning/UnitCountSpawner.h"
#include "spawning/UnitTimeLimitSpawner.h"

namespace {

// A target that stays where it is put; destroyed, it raises onDestroyed and goes inactive, as
// a pooled unit does.
class ObjectiveTarget : public Target {
    SKY_COMPONENT(ObjectiveTarget, Target)

public:
    void Destroy() override {
        // The base call comes first, so listeners to onDestroyed are told while this object is
        // still active. Switching it off beforehand would let them find a target that is already
        // gone.
        Target::Destroy();
        gameObject().SetActive(false);
    }
};
SKY_REFLECT(ObjectiveTarget) {}

// A spawner whose losses and end the test sets by hand.
class HandSpawner : public MissionUnitSpawner {
    SKY_COMPONENT(HandSpawner, MissionUnitSpawner)

public:
    int lost = 0;
    // Returns the plain field, so a test can charge losses without spawning or destroying a single
    // unit.
    int unitsLost() const override { return lost; }
};
SKY_REFLECT(HandSpawner) {}

class ObjectivesTest : public MissionFixture {
protected:
    ObjectiveTarget* NewTarget(const std::string& name = "Target") {
        // Targets may share the default name, because the tests tell them apart by pointer.
        auto* t = Make(name)->AddComponent<ObjectiveTarget>();
        t->armor.health = 10;
        return t;
    }
    template <class M>
    M* NewObjective() {
        auto* m = Make("Objective")->template AddComponent<M>();
        // Each event appends one letter, so a single string comparison checks which events came,
        // how often and in what order. For example "cf" means completed once, then failed once.
        m->onCompleted.Subscribe(nullptr, 1, [this](Mission&) { ends += "c"; });
        m->onFailed.Subscribe(nullptr, 2, [this](Mission&) { ends += "f"; });
        return m;
    }
    std::string ends;
};

TEST_F(ObjectivesTest, DestroyMissionCompletesWithTheLastTargetAndFailsWithTheLastAlly) {
    auto* m = NewObjective<DestroyMission>();
    ObjectiveTarget *a = NewTarget(), *b = NewTarget(), *ally = NewTarget();
    // The lists are filled before the first frame runs, so the mission already has its targets and
    // allies when it begins to work.
    m->targets = {a, b};
    m->allies = {ally};
    Frames(1);
    a->Destroy();
    EXPECT_EQ(ends, "") << "one target of two";
    b->Destroy();
    EXPECT_EQ(ends, "c");
    // This is the only ally, so one loss is enough for the failure. It arrives after the
    // completion, which shows that the objective goes on listening once it has completed.
    ally->Destroy();
    EXPECT_EQ(ends, "cf") << "the objective reports the loss; the scenario ignores it";
    b->gameObject().SetActive(true); // its next life from the pool
    b->Destroy();
    EXPECT_EQ(ends, "cfc") << "a target's later life ends the mission again";
}

TEST_F(ObjectivesTest, DestroyMissionWithoutTargetsIsADataErrorAndNeverCompletes) {
    auto* m = NewObjective<DestroyMission>();
    m->allies = {nullptr};
    EXPECT_EQ(Problems(*m).size(), 2u) << "no targets; an ally entry naming nothing";
    // The frames give the mission time to mistake an empty target list for one whose targets have
    // all fallen.
    Frames(5);
    EXPECT_EQ(ends, "");
}

// The autopilot is asked to bomb the westmost target left, told how far its hit volume reaches
// along the field (a long building takes a stick of bombs, a target with no volume none) and
// whether it is the last one standing.
TEST_F(ObjectivesTest, DestroyMissionAsksForTheWestmostTargetWithItsReach) {
    auto* m = NewObjective<DestroyMission>();
    engine::GameObject* o = Make("Power station");
    o->transform().setPosition({0, -5, 30});
    auto* station = o->AddComponent<Structure>();
    auto* box = o->AddComponent<engine::BoxCollider>();
    // The field runs along z, so only the 3.8 of this size matters for the reach. The width and
    // height play no part in the goal.
    box->size = {1.8f, 3.1f, 3.8f};
    station->structureCollider = box;
    ObjectiveTarget* point = NewTarget();
    point->setPosition({0, -5, 50});
    // The eastern target, at z 50, is listed first. Getting z 30 back therefore shows that the
    // choice goes by position and not by the order of the list.
    m->targets = {point, station};
    Frames(1);
    AutoPilotGoal::Goal g = m->CurrentGoal();
    EXPECT_EQ(g.kind, AutoPilotGoal::Kind::Bomb);
    EXPECT_EQ(g.point.z, 30);
    // The reach is half the box's length along the field: 3.8 / 2 = 1.9.
    EXPECT_NEAR(g.radius, 1.9f, 1e-4f);
    EXPECT_FALSE(g.last) << "two stand";
    box->setEnabled(false); // a wreck's volume is off
    // Only the reach drops to 0. The goal is worked out afresh on each call, so the change shows
    // without running a frame.
    EXPECT_EQ(m->CurrentGoal().radius, 0);
    // Disabling the component alone takes the station out of the choice, with its game object
    // still active. That leaves one target standing, so the goal moves to z 50 and is marked as
    // the last.
    station->setEnabled(false); // destroyed: the next one east
    g = m->CurrentGoal();
    EXPECT_EQ(g.point.z, 50);
    EXPECT_EQ(g.radius, 0) << "no hit volume to reach";
    EXPECT_TRUE(g.last) << "its fall ends the mission";
}

TEST_F(ObjectivesTest, SurvivalCompletesWhenEverySpawnerHasFinished) {
    auto* m = NewObjective<SurvivalMission>();
    auto* s1 = Make("S1")->AddComponent<HandSpawner>();
    auto* s2 = Make("S2")->AddComponent<HandSpawner>();
    ObjectiveTarget *farm = NewTarget(), *barn = NewTarget();
    m->spawners = {s1, s2};
    m->defenceTargets = {farm, barn};
    Frames(1);
    s1->Finish();
    farm->Destroy();
    EXPECT_EQ(ends, "");
    // With two spawners, counting this repeat would bring the tally to two and complete the
    // mission while s2 is still running.
    s1->Finish();
    EXPECT_EQ(ends, "") << "a spawner counts once";
    s2->Finish();
    EXPECT_EQ(ends, "c");
    // The farm fell earlier without a failure. The barn is the last defence target, so its fall
    // reports one even though the mission has already completed.
    barn->Destroy();
    EXPECT_EQ(ends, "cf");
    EXPECT_TRUE(s2->onFinished.empty()) << "each entry unsubscribes as it leaves";
}

TEST_F(ObjectivesTest, SurvivalOverATimeLimitSpawnerIsADataError) {
    auto* m = NewObjective<SurvivalMission>();
    // Only the first entry is at fault. The count spawner beside it shows that the check goes by
    // the kind of spawner and does not reject the whole list.
    m->spawners = {Make("Window")->AddComponent<UnitTimeLimitSpawner>(),
                   Make("Count")->AddComponent<UnitCountSpawner>()};
    const auto problems = Problems(*m);
    // An assertion and not an expectation, because the next line reads problems[0], which must
    // exist.
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 can match only at the start of the string, so this tests for the
    // prefix that names the offending list entry.
    EXPECT_EQ(problems[0].rfind("spawners/0:", 0), 0u) << problems[0];
    m->spawners.clear();
    EXPECT_EQ(Problems(*m).size(), 1u) << "and so is surviving nothing";
}

TEST_F(ObjectivesTest, ScoreResultTakesPenaltiesAndRanksTheTotal) {
    auto* result = Make("Result")->AddComponent<ScoreMissionResult>();
    ObjectiveTarget *lost = NewTarget(), *standing = NewTarget();
    // One target falls and the other stands, so the first case can show that only the lost one is
    // charged: 60 points and not 120.
    lost->Destroy();
    auto* convoy = Make("Convoy")->AddComponent<HandSpawner>();
    // A spawner element is charged per lost unit, so 4 losses at 10 points each make the 40
    // expected below.
    convoy->lost = 4;
    using Status = MissionData::Status;
    struct Case {
        const char* name;
        std::vector<ScoreMissionResult::Element> elements;
        std::vector<int> thresholds;
        int playerScore;
        MissionResult::Result expected; // status, player, losses, total, required
    };
    // The total is the score less the losses, never below 0, and each threshold reached raises the
    // status by one. In the first case 150 - 60 = 90 misses 100, so the status stays Good and 100
    // is still required. In the second 150 - 40 = 110 passes 100, giving Great with 200 required.
    // An element that names nothing is charged once, 225 - 25 = 200. At the top status the
    // required score is 0, and a third threshold is ignored.
    const Case cases[] = {
        {"a lost house",
         {{lost, 60}, {standing, 60}},
         {100, 200},
         150,
         {Status::Good, 150, 60, 90, 100}},
        {"a spawner's losses", {{convoy, 10}}, {100, 200}, 150, {Status::Great, 150, 40, 110, 200}},
        {"no element", {{nullptr, 25}}, {100, 200}, 225, {Status::Awesome, 225, 25, 200, 0}},
        {"losses above the score",
         {{lost, 500}},
         {100, 200},
         150,
         {Status::Good, 150, 500, 0, 100}},
        {"a total at a threshold", {}, {100, 200}, 100, {Status::Great, 100, 0, 100, 200}},
        {"past both thresholds", {}, {100, 200}, 200, {Status::Awesome, 200, 0, 200, 0}},
        {"no thresholds", {}, {}, 5, {Status::Good, 5, 0, 5, 0}},
        {"more thresholds than statuses", {}, {10, 20, 30}, 25, {Status::Awesome, 25, 0, 25, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One component serves all the cases, so both lists are replaced each time and nothing
        // carries over from the case before.
        result->elements = c.elements;
        result->pointsToStatus = c.thresholds;
        // The score is passed in, so the cases need not touch the player. GetResult, which reads
        // the player's own score, has a test to itself.
        const MissionResult::Result r = result->ResultFor(c.playerScore);
        EXPECT_EQ(r.status, c.expected.status);
        EXPECT_EQ(r.playerScore, c.expected.playerScore);
        EXPECT_EQ(r.allyLosses, c.expected.allyLosses);
        EXPECT_EQ(r.totalScore, c.expected.totalScore);
        EXPECT_EQ(r.requiredScore, c.expected.requiredScore);
    }
}

TEST_F(ObjectivesTest, ScoreResultReadsThePlayersScore) {
    auto* result = Make("Result")->AddComponent<ScoreMissionResult>();
    // No thresholds are set in this test, so the component's defaults decide. They must place 120
    // at or above the first threshold and below the second for the status to be Great.
    player->AddPoints(120);
    const MissionResult::Result r = result->GetResult();
    EXPECT_EQ(r.playerScore, 120);
    EXPECT_EQ(r.status, MissionData::Status::Great);
}

TEST_F(ObjectivesTest, ThresholdsMustBeAtMostTwoPositiveAndRising) {
    auto* result = Make("Result")->AddComponent<ScoreMissionResult>();
    // Each list is paired with the number of problems it should raise. Zero is not positive, and
    // two equal thresholds do not rise. A list of three is one problem, however well its values
    // climb.
    const std::pair<std::vector<int>, size_t> cases[] = {{{100, 200}, 0}, {{150}, 0},
                                                         {{0, 100}, 1},   {{200, 100}, 1},
                                                         {{100, 100}, 1}, {{10, 20, 30}, 1}};
    for (const auto& [thresholds, problems] : cases) {
        result->pointsToStatus = thresholds;
        EXPECT_EQ(Problems(*result).size(), problems) << ::testing::PrintToString(thresholds);
    }
}

TEST_F(ObjectivesTest, TutorialAndUniversalResultsGiveAnEmptyResult) {
    MissionResult* kinds[] = {Make("T")->AddComponent<TutorialMissionResult>(),
                              Make("U")->AddComponent<UniversalMissionResult>()};
    // With points on the player, a result that did read the score would show a total other than 0.
    player->AddPoints(500);
    for (MissionResult* kind : kinds) {
        const MissionResult::Result r = kind->GetResult();
        EXPECT_EQ(r.status, MissionData::Status::Close);
        EXPECT_EQ(r.totalScore, 0);
    }
}

} // namespace
