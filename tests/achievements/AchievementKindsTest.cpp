// Every kind of achievement, driven by the game state that earns it in a miniature mission:
// each reaches exactly its goal, keeps what a mission earned, and asks for its pop-up and the
// medal recount in its own order.
#include "AchievementFixture.h"
#include "achievements/AirplaneHealthAchievement.h"
#include "achievements/AirplaneMissionAchievement.h"
#include "achievements/AirplanesAchievement.h"
#include "achievements/FragAchievement.h"
#include "achievements/GameTimeAchievement.h"
#include "achievements/MedalsAchievement.h"
#include "achievements/MissionFragAchievement.h"
#include "achievements/MissionTimeAchievement.h"
#include "achievements/MissionsAchievement.h"
#include "achievements/MultikillAchievement.h"
#include "combat/Mount.h"
#include "combat/Unit.h"
#include "engine/data/Resources.h"
#include "missions/CampaignData.h"
#include "player/AirplaneData.h"

#include <gtest/gtest.h>

namespace {

using FragType = FragsController::FragType;
using Lines = std::vector<std::string>;

class AchievementKindsTest : public AchievementFixture {};

TEST_F(AchievementKindsTest, FragsOfOneTypeCountAcrossMissionsAndTheGoalFragCompletesAtOnce) {
    auto* ace = AddAchievement<FragAchievement>("ace", [](FragAchievement& a) {
        a.fragType = FragType::Airplane;
        a.count = 5;
    });
    BeginMission();
    // Each of these calls makes one target, runs a frame and destroys it, so the four planes fall
    // in different frames.
    for (int i = 0; i < 4; ++i)
        Kill(FragType::Airplane);
    Kill(FragType::Tank);
    Kill(FragType::Airship);
    EXPECT_EQ(ace->progress(), 0) << "stored only when the mission's scenario finishes";
    // The mission is lost on purpose: 4 of 5 planes are stored as 0.8 all the same.
    EndMission(false);
    EXPECT_FLOAT_EQ(ace->progress(), 0.8f) << "four planes, lost or not; other types not";
    EXPECT_EQ(lines, Lines{"Achievement <ace> updated : 0.8"});

    // The new mission starts from the stored 0.8, so a single plane brings it to 5 of 5.
    BeginMission();
    Kill(FragType::Airplane);
    EXPECT_TRUE(ace->completed()) << "the fifth plane completes it before the mission ends";
    EXPECT_EQ(dialogs, Lines{"ace title"});
    Kill(FragType::Airplane);
    EndMission(true);
    // The list is compared as a whole, so a third report from the sixth plane or from the finish
    // would fail here.
    EXPECT_EQ(lines, (Lines{"Achievement <ace> updated : 0.8", "Achievement <ace> updated : 1"}))
        << "the sixth plane and the end report nothing more";
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(AchievementKindsTest, FragGoalsAreMetByWholeFragsForEveryCount) {
    // A sum of 1/count steps in single precision misses 1 by a hair for many of these counts.
    for (int count : {3, 5, 6, 7, 10, 20, 25, 40, 49, 50}) {
        SCOPED_TRACE(count);
        // The frag type is left at its default, which the plane kills below have to match.
        auto* a = AddAchievement<FragAchievement>("count" + std::to_string(count),
                                                  [&](FragAchievement& f) { f.count = count; });
        BeginMission();
        // All frags but one go into the first mission and the last into a second, so the goal is
        // reached from a stored fraction plus a live frag. For 49 that is 48/49 read back from the
        // store and then one more.
        for (int i = 0; i < count - 1; ++i)
            Kill(FragType::Airplane);
        EndMission(true);
        EXPECT_FALSE(a->completed());
        EXPECT_FLOAT_EQ(a->progress(), static_cast<float>(count - 1) / count);
        BeginMission();
        Kill(FragType::Airplane);
        EXPECT_TRUE(a->completed()) << "frag " << count << " of " << count;
        EndMission(true);
    }
}

TEST_F(AchievementKindsTest, AMissionQuitBeforeItsFinishLosesItsFrags) {
    auto* a = AddAchievement<FragAchievement>("ace", [](FragAchievement& f) { f.count = 5; });
    BeginMission();
    Kill(FragType::Airplane);
    Kill(FragType::Airplane);
    // The player leaves through the pause menu: the scene goes, the scenario never finishes.
    rt.DestroyImmediate(scenarioObject);
    BeginMission();
    Kill(FragType::Airplane);
    EndMission(true);
    // One plane of five gives 0.2. Had the two from the mission that was quit been kept, this
    // would read 0.6.
    EXPECT_FLOAT_EQ(a->progress(), 0.2f);
}

TEST_F(AchievementKindsTest, MultikillCountsTheKillsOfOneFrame) {
    auto* two = AddAchievement<MultikillAchievement>("two", [](MultikillAchievement& a) {
        a.fragType = FragType::Tank;
        a.count = 2;
    });
    auto* three = AddAchievement<MultikillAchievement>("three", [](MultikillAchievement& a) {
        a.fragType = FragType::Soldier;
        a.count = 3;
    });
    BeginMission();
    Kill(FragType::Tank);
    Kill(FragType::Tank); // the next frame: no pair
    // Two in one frame are still one short of this goal of three.
    Kill(Targets(FragType::Soldier, 2));
    // Making targets runs a frame each time, but only the frame of the kill matters, so both are
    // made first and destroyed in one call.
    auto mixed = Targets(FragType::Tank, 1);
    auto soldier = Targets(FragType::Soldier, 1);
    mixed.push_back(soldier[0]);
    Kill(mixed); // one tank and one soldier in a frame: one of each type
    EXPECT_FALSE(two->completed());
    EXPECT_FALSE(three->completed());
    Kill(Targets(FragType::Tank, 2));
    EXPECT_TRUE(two->completed()) << "two tanks in one frame";
    Kill(Targets(FragType::Soldier, 3));
    EXPECT_TRUE(three->completed()) << "three soldiers in one frame";
    // Each pop-up appears once, in the order the goals were met.
    EXPECT_EQ(dialogs, (Lines{"two title", "three title"}));
    EndMission(true);
}

TEST_F(AchievementKindsTest, MissionFragWantsAWinWithoutFragPoints) {
    auto* a = AddAchievement<MissionFragAchievement>("clean");
    BeginMission();
    // The points spoil this win, not the kill itself: the last mission below also has a kill,
    // worth 0 points, and completes the goal.
    Kill(FragType::Airplane, 20);
    EndMission(true);
    EXPECT_FALSE(a->completed()) << "a won mission with 20 frag points";
    BeginMission();
    EndMission(false);
    EXPECT_FALSE(a->completed()) << "a lost mission without frags";
    BeginMission();
    // The points are given as 0 because the default of the helper is 10.
    Kill(FragType::Other, 0); // a target that pays nothing adds nothing
    EndMission(true);
    EXPECT_TRUE(a->completed());
}

TEST_F(AchievementKindsTest, MissionTimeWantsOneLongMissionWonOrLost) {
    auto* a = AddAchievement<MissionTimeAchievement>(
        "long", [](MissionTimeAchievement& m) { m.time = 600; });
    BeginMission();
    // A tenth of a second short isn't enough, while exactly 600 is: the limit itself counts.
    EndMission(true, 599.9f);
    EXPECT_FALSE(a->completed());
    BeginMission();
    EndMission(false, 600);
    EXPECT_TRUE(a->completed());
}

TEST_F(AchievementKindsTest, GameTimeAddsEveryFinishedMissionAndShowsItsDescription) {
    auto* a = AddAchievement<GameTimeAchievement>(
        "hour", [](GameTimeAchievement& g) { g.time = GameTimeAchievement::HOUR_TO_SEC; });
    BeginMission();
    // 1800 s from a win and 1799 s from a loss add up to 3599 of 3600, one second short. The third
    // mission supplies that second.
    EndMission(true, 1800);
    BeginMission();
    EndMission(false, 1799);
    EXPECT_FLOAT_EQ(a->progress(), 3599.f / 3600.f);
    EXPECT_TRUE(dialogs.empty());
    BeginMission();
    EndMission(false, 1);
    EXPECT_TRUE(a->completed());
    // This kind shows the description, where the frag kinds show the title.
    EXPECT_EQ(dialogs, Lines{"hour description"});
}

// A campaign of `records` records tagged in the scene, the first `completed` of them won.
void MakeCampaign(engine::Runtime& rt, int records, int completed) {
    engine::GameObject* o = rt.CreateObject("Campaign");
    // The tag has to be set for CampaignData::Find to be of use to the tests, which reach the
    // records through it.
    o->setTag(CampaignData::TAG);
    auto* campaign = o->AddComponent<CampaignData>();
    for (int i = 0; i < records; ++i) {
        engine::GameObject* r = rt.CreateObject("M" + std::to_string(i));
        auto* m = r->AddComponent<MissionData>();
        // Record i stands for mission i, so the index is cast straight to the campaign's enum.
        m->mission = static_cast<Scenario::Campaign>(i);
        // Records from `completed` on keep the status they are created with, which must not count
        // as won.
        if (i < completed) m->setStatus(MissionData::Status::Good);
        campaign->missionData.emplace_back(m);
    }
}

TEST_F(AchievementKindsTest, MissionsCountsTheCampaignsCompletedRecords) {
    auto* a = AddAchievement<MissionsAchievement>(
        "six", [](MissionsAchievement& m) { m.missionCount = 6; });
    // Five of eight records against a goal of six gives 5/6: the goal is the divisor, not the
    // number of records.
    MakeCampaign(rt, 8, 5);
    BeginMission();
    EndMission(true);
    EXPECT_FLOAT_EQ(a->progress(), 5.f / 6.f);
    // Index 5 is the sixth record, the first one not yet won. Done counts as completed just like
    // Good, and although the next mission is lost, its finish brings the new count in.
    CampaignData::Find()->record(5)->setStatus(MissionData::Status::Done);
    BeginMission();
    EndMission(false);
    EXPECT_TRUE(a->completed()) << "the sixth record completed";
}

TEST_F(AchievementKindsTest, MedalsCompleteAtTheGoalAndTheirOwnMedalCompletesTheNext) {
    auto* brass =
        AddAchievement<MedalsAchievement>("brass", [](MedalsAchievement& m) { m.medalCount = 3; });
    auto* four =
        AddAchievement<MedalsAchievement>("four", [](MedalsAchievement& m) { m.medalCount = 4; });
    // One frag is enough here, so this achievement can supply the third medal at a chosen moment.
    AddAchievement<FragAchievement>("kills", [](FragAchievement& f) { f.count = 1; });
    MakeCampaign(rt, 4, 0);
    Frame();
    // UpdateStatus, unlike the plain setStatus of the other tests, makes the medal goals recount
    // at once: brass stands at 2/3 below without a mission having run.
    CampaignData::Find()->record(0)->UpdateStatus(MissionData::Status::Good); // 1 medal
    CampaignData::Find()->record(1)->UpdateStatus(MissionData::Status::Good); // 2
    EXPECT_FLOAT_EQ(brass->progress(), 2.f / 3.f);
    EXPECT_FALSE(four->completed());
    BeginMission();
    Kill(FragType::Airplane); // 3 medals: brass, whose own medal makes 4
    EXPECT_TRUE(brass->completed());
    EXPECT_TRUE(four->completed());
    // Two medals come from the records and three from the achievements: kills makes 3, brass makes
    // 4, and four makes 5. The recount therefore has to go on after an achievement completes
    // within it.
    EXPECT_EQ(Player::medalCount(), 5);
    // The frag kind recounts before its pop-up, so the medals it caused show first.
    EXPECT_EQ(dialogs, (Lines{"brass title", "four title", "kills title"}));
    EndMission(true);
}

TEST_F(AchievementKindsTest, PopUpFirstKindsShowThemselvesBeforeTheMedalsTheyCause) {
    // With a goal of one medal, the medal of the pair is enough to complete this one in turn.
    AddAchievement<MedalsAchievement>("brass", [](MedalsAchievement& m) { m.medalCount = 1; });
    AddAchievement<MultikillAchievement>("pair", [](MultikillAchievement& m) {
        m.fragType = FragType::Tank;
        m.count = 2;
    });
    BeginMission();
    Kill(Targets(FragType::Tank, 2));
    // The multikill kind shows its pop-up before the medals are recounted, so the order is the
    // reverse of what the frag kind gives.
    EXPECT_EQ(dialogs, (Lines{"pair title", "brass title"}));
    EndMission(true);
}

TEST_F(AchievementKindsTest, AirplanesWantsEveryPlaneAffordable) {
    auto* a = AddAchievement<AirplanesAchievement>("hangar");
    engine::GameObject* o = Make("Planes");
    o->setTag(AirplaneData::TAG);
    auto* planes = o->AddComponent<AirplaneData>();
    // Against 2 medals, the prices 0 and 1 are within reach and 3 is not. Each price is compared
    // with the whole count and nothing is spent: 0, 1 and 3 together would cost 4, yet 3 medals
    // complete the goal.
    for (int price : {0, 1, 3})
        planes->airplaneList.push_back({"P", price});
    MakeCampaign(rt, 4, 0); // the last record, the credits, earns no medals
    CampaignData::Find()->record(0)->setStatus(MissionData::Status::Good);
    CampaignData::Find()->record(1)->setStatus(MissionData::Status::Good);
    BeginMission();
    EndMission(true);
    EXPECT_FLOAT_EQ(a->progress(), 2.f / 3.f) << "2 medals buy two of three planes";
    // The third medal reaches the price of 3, making it three planes of three.
    CampaignData::Find()->record(2)->setStatus(MissionData::Status::Good);
    BeginMission();
    EndMission(false);
    EXPECT_TRUE(a->completed());
}

TEST_F(AchievementKindsTest, AirplaneMissionCountsEachMissionWonWithItsPlaneOnce) {
    // The plane type is left at its default, which the wins flown with plane 0 have to match.
    auto* a = AddAchievement<AirplaneMissionAchievement>(
        "faithful", [](AirplaneMissionAchievement& m) { m.missionCount = 3; });
    Player::setPlaneType(0);
    BeginMission(0);
    EndMission(true);
    // The bit of mission 0 is already set, so the second win changes nothing and sends no report.
    BeginMission(0);
    EndMission(true);
    EXPECT_EQ(a->completedMissionCount(), 1) << "the same mission twice counts once";
    EXPECT_EQ(lines.size(), 1u) << "and reports once";
    BeginMission(1);
    EndMission(false);
    // Mission 1 is now won, but with plane 1, so its bit stays clear.
    Player::setPlaneType(1);
    BeginMission(1);
    EndMission(true);
    EXPECT_EQ(a->completedMissionCount(), 1) << "neither a loss nor another plane counts";
    Player::setPlaneType(0);
    // The win is recorded in bit 3, but a goal of 3 counts only bits 0 to 2.
    BeginMission(3);
    EndMission(true);
    EXPECT_EQ(a->completedMissionCount(), 1) << "mission 3 is past the goal's missions 0..2";
    // Bits 0 and 3 give 1 + 8 = 9, so the mask holds more than the count shows.
    EXPECT_EQ(a->mask(), (1 << 0) | (1 << 3));
    // The bit number wraps at 32: 33 − 32 = 1. The mask goes from 9 to 11, and two of the three
    // counted bits are set.
    BeginMission(33); // mission 33 sets the bit of mission 1
    EndMission(true);
    EXPECT_FLOAT_EQ(a->progress(), 2.f / 3.f);
    // Bit 2 was the last one open, so all three counted bits are now set.
    BeginMission(2);
    EndMission(true);
    EXPECT_TRUE(a->completed());
    a->Reset();
    // The mask has a key of its own beside the progress, and Reset has to remove both. A mask left
    // behind would bring the old wins back.
    EXPECT_FALSE(store().HasKey("faithful.mask"));
    EXPECT_FALSE(store().HasKey("faithful"));
}

TEST_F(AchievementKindsTest, AirplaneHealthWantsExactlyTheGoalsHitPointsLeft) {
    auto* a = AddAchievement<AirplaneHealthAchievement>("thread");
    // What counts is health minus injury at the end: 46 − 44 leaves 2 and fails, while 46 − 45 and
    // 22 − 21 leave 1 and pass.
    struct Case {
        float health, injury;
        bool destroyed, completes;
    } cases[] = {
        {46, 44, false, false}, // two points left
        {30, 30, true, false},  // down: no plane at the end
        {46, 45, false, true},  // 46 × (1 − 45/46) is a hair under 1 in single precision
        {22, 21, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // All cases share one achievement, so a completion from the case before must be cleared
        // first.
        a->Reset();
        BeginMission();
        auto* plane = playerPlane();
        ASSERT_NE(plane, nullptr);
        // The health is set before the injury is cleared and applied, so the damage is taken from
        // this case's hit points.
        plane->armor.health = c.health;
        plane->armor.ResetInjury(); // a plane from the pool comes back as it went
        plane->armor.Apply(c.injury);
        // With the plane down, the objective is neither completed nor failed by the test. The
        // frames let the mission run out by itself, and the scenario is then removed by hand.
        if (c.destroyed) {
            plane->Destroy();
            Frames(155);
            rt.DestroyImmediate(scenarioObject);
        } else {
            EndMission(true);
        }
        EXPECT_EQ(a->completed(), c.completes);
        // A plane that survived would stay in the scene for the next case. After a crash there may
        // be none, hence the check.
        if (Target* left = player->plane.get()) left->gameObject().SetActive(false);
    }
}

} // namespace

namespace {

// The game's own templates: one Kestrel bomb dropped between two lorries 2.1 apart, as they
// drive in pairs in the second mission, takes both in its one blast.
TEST_F(AchievementKindsTest, OneBombsBlastOverTwoLorriesIsOneMultikill) {
    auto* pair = AddAchievement<MultikillAchievement>("pair", [](MultikillAchievement& a) {
        a.fragType = FragType::Tank;
        a.count = 2;
    });
    BeginMission();
    // These lorries bring their own frag bonus and type from the template, so the test also fails
    // if the template isn't counted as a Tank.
    auto* lorry = engine::Resources::Load<Unit>("templates/Units/Enemy_Truck");
    auto* bomb = engine::Resources::Load<Mount>("templates/Projectiles/Bomb_Kestrel");
    ASSERT_NE(lorry, nullptr);
    ASSERT_NE(bomb, nullptr);
    const engine::Quat west = engine::math::Euler({0, 180, 0});
    Unit* a = lorry->Instantiate({0, 0, 0}, west);
    // The two stand 2.1 apart along z, and the bomb is released over z = −0.2, nearer the first.
    Unit* b = lorry->Instantiate({0, 0, 2.1f}, west);
    ASSERT_TRUE(a && b);
    int destroyed = 0;
    for (Unit* u : {a, b})
        u->onDestroyed.Subscribe(nullptr, 5, [&](Target&) { ++destroyed; });
    Frame();
    // Released 3 up, drifting east at its speed while it falls: it bursts at the ground between
    // the two (the height of the field without a landscape is 0).
    bomb->Instantiate({0, 3, -0.2f}, engine::math::Identity(), Player::id);
    // The loop ends as soon as both are down, and after 60 frames at the latest, so a miss fails
    // the test instead of hanging it.
    for (int i = 0; i < 60 && destroyed < 2; ++i)
        Frame();
    EXPECT_EQ(destroyed, 2) << "both lorries in the blast";
    EXPECT_TRUE(pair->completed());
    EndMission(true);
}

} // namespace
