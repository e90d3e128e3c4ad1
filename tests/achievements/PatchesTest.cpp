// The save-data patches: each runs once per installation (its key), the achievement transform
// moves only better progress, the mission patches force or open a record's status, and without
// the campaign data or with a mission index outside its list they do nothing and stay pending.
#include "achievements/AchievementsTransformPatch.h"
#include "achievements/BootPatch.h"
#include "achievements/MissionStatusPatch.h"
#include "achievements/OpenMissionPatch.h"
#include "core/Game.h"
#include "engine/data/Resources.h"
#include "missions/CampaignData.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Status = MissionData::Status;

class PatchesTest : public RuntimeFixture {
protected:
    // A campaign of `n` records tagged in the scene, their statuses as given.
    CampaignData* MakeCampaign(std::vector<Status> statuses) {
        engine::GameObject* o = Make("Campaign");
        o->setTag(CampaignData::TAG);
        auto* campaign = o->AddComponent<CampaignData>();
        for (size_t i = 0; i < statuses.size(); ++i) {
            auto* m = Make("Mission" + std::to_string(i), o)->AddComponent<MissionData>();
            m->mission = static_cast<Scenario::Campaign>(i);
            m->setStatus(statuses[i]);
            campaign->missionData.emplace_back(m);
        }
        return campaign;
    }
    // The patch gets an object of its own and must not run on creation: the tests fill its fields
    // first and then call Apply.
    template <class T>
    T* MakePatch() {
        return Make("Patch")->AddComponent<T>();
    }
};

// One Apply goes through the pairs in list order and copies an old value when it beats the new
// one, counting a missing new key as 0. For new.d that gives 0.4 from old.d, then 0.9 from old.f.
TEST_F(PatchesTest, TransformMovesOnlyBetterProgressInPairOrder) {
    auto* p = MakePatch<AchievementsTransformPatch>();
    EXPECT_EQ(p->key, "AchievementsPatch");
    p->achievements = {{"old.a", "new.a"}, {"old.b", "new.b"}, {"old.c", "new.c"},
                       {"old.d", "new.d"}, {"old.e", "new.e"}, {"old.f", "new.d"},
                       {"old.g", "new.g"}};
    store().SetFloat("old.a", 0.5f); // below the new 0.7: stays 0.7
    store().SetFloat("new.a", 0.7f);
    store().SetFloat("old.b", 0);    // 0 and no new key: nothing written
    store().SetFloat("old.c", 0.3f); // no new key: copied
    store().SetFloat("new.e", 0.2f); // no old key: left alone
    store().SetFloat("old.d", 0.4f); // copied, then beaten by the later pair's 0.9
    store().SetFloat("old.f", 0.9f);
    store().SetFloat("old.g", 3.5f); // a hand-edited old save: moved as a share, at most 1
    p->Apply();
    EXPECT_FLOAT_EQ(store().GetFloat("new.a"), 0.7f);
    EXPECT_FALSE(store().HasKey("new.b"));
    EXPECT_FLOAT_EQ(store().GetFloat("new.c"), 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("new.d"), 0.9f);
    EXPECT_FLOAT_EQ(store().GetFloat("new.e"), 0.2f);
    EXPECT_FLOAT_EQ(store().GetFloat("new.g"), 1.0f);
    EXPECT_TRUE(store().HasKey("old.c")) << "the old key stays";
    EXPECT_EQ(store().GetInt("AchievementsPatch"), 1);
}

// After the first run the three keys hold 1, so the second Apply must leave even changed data
// alone: old rises to 0.8 but new stays at 0.5, and the statuses set by hand survive.
TEST_F(PatchesTest, EachPatchRunsOncePerInstallation) {
    // Record 1 is Done so that record 2, which is closed, has a completed one before it and the
    // open patch can act.
    CampaignData* campaign = MakeCampaign({Status::Open, Status::Done, Status::Close});
    auto* transform = MakePatch<AchievementsTransformPatch>();
    transform->achievements = {{"old", "new"}};
    auto* status = MakePatch<MissionStatusPatch>();
    status->missionIndex = 0;
    status->status = Status::Great;
    auto* open = MakePatch<OpenMissionPatch>();
    open->missionIndex = 2;
    auto* boot = Make("Boot")->AddComponent<BootPatch>();
    boot->patches = {transform, status, open};
    store().SetFloat("old", 0.5f);
    boot->Apply();
    EXPECT_FLOAT_EQ(store().GetFloat("new"), 0.5f);
    EXPECT_EQ(campaign->record(0)->status(), Status::Great);
    EXPECT_EQ(campaign->record(2)->status(), Status::Open);

    // The player plays on; a second start applies the patches again and they change nothing.
    store().SetFloat("old", 0.8f);
    campaign->record(0)->setStatus(Status::Awesome);
    campaign->record(2)->setStatus(Status::Close);
    boot->Apply();
    EXPECT_FLOAT_EQ(store().GetFloat("new"), 0.5f);
    EXPECT_EQ(campaign->record(0)->status(), Status::Awesome);
    EXPECT_EQ(campaign->record(2)->status(), Status::Close);
    for (const char* key : {"AchievementsPatch", "UpdateMissionStatus", "OpenMission"})
        EXPECT_EQ(store().GetInt(key), 1) << key;
}

TEST_F(PatchesTest, BootPatchAppliesItsListWhenItsObjectIsCreated) {
    engine::GameObject* o = Make("Boot");
    // An inactive object puts off its components' start, which gives time to fill in the patch
    // list and the pairs. SetActive(true) then applies the list without a call to Apply.
    o->SetActive(false);
    auto* transform = Make("Transform", o)->AddComponent<AchievementsTransformPatch>();
    transform->achievements = {{"old", "new"}};
    o->AddComponent<BootPatch>()->patches = {transform};
    store().SetFloat("old", 0.25f);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(store().GetFloat("new"), 0.25f);
}

// Neither patch gets a key of its own, so both keep the default AchievementsPatch. The first Apply
// writes it and the second finds it, which leaves d unwritten although c holds 0.5. Patches of one
// type that must both run need different keys.
TEST_F(PatchesTest, TwoPatchesWithOneKeyShareIt) {
    auto* first = MakePatch<AchievementsTransformPatch>();
    first->achievements = {{"a", "b"}};
    auto* second = MakePatch<AchievementsTransformPatch>();
    second->achievements = {{"c", "d"}};
    store().SetFloat("a", 0.5f);
    store().SetFloat("c", 0.5f);
    first->Apply();
    second->Apply();
    EXPECT_TRUE(store().HasKey("b"));
    EXPECT_FALSE(store().HasKey("d")) << "the first one marked both done";
}

// Unlike the achievement transform, this patch sets the status without asking which is better:
// Awesome with 3 medals falls to Open with 0.
TEST_F(PatchesTest, MissionStatusMayLowerARecordAndItsMedals) {
    CampaignData* campaign = MakeCampaign({Status::Open, Status::Awesome, Status::Close});
    auto* p = MakePatch<MissionStatusPatch>();
    EXPECT_EQ(p->key, "UpdateMissionStatus");
    p->missionIndex = 1;
    p->status = Status::Open;
    EXPECT_EQ(campaign->record(1)->medalCount(), 3);
    p->Apply();
    EXPECT_EQ(campaign->record(1)->status(), Status::Open);
    EXPECT_EQ(campaign->record(1)->medalCount(), 0);
}

// Record 1 is the predecessor and record 2 the target. Opening needs a completed predecessor, a
// Close target, no debug mode and no alwaysOpen flag; just the first case meets all four, the
// others each break one and keep their status.
TEST_F(PatchesTest, OpenMissionOpensAClosedRecordAfterACompletedOne) {
    const struct {
        const char* name;
        Status before, record;
        bool debug, alwaysOpen;
        Status after;
    } cases[] = {
        {"PassedPredecessor", Status::Good, Status::Close, false, false, Status::Open},
        {"PredecessorOnlyOpen", Status::Open, Status::Close, false, false, Status::Close},
        {"AlreadyWon", Status::Good, Status::Great, false, false, Status::Great},
        {"DebugMode", Status::Good, Status::Close, true, false, Status::Close},
        {"AlwaysOpen", Status::Done, Status::Close, false, true, Status::Close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a store without the key left by the one before; with it Apply would do
        // nothing and the unchanged statuses would prove nothing.
        ResetGlobals();
        Game::setDebugMode(c.debug);
        CampaignData* campaign = MakeCampaign({Status::Open, c.before, c.record});
        campaign->record(2)->alwaysOpen = c.alwaysOpen;
        auto* p = MakePatch<OpenMissionPatch>();
        EXPECT_EQ(p->key, "OpenMission");
        p->missionIndex = 2;
        p->Apply();
        EXPECT_EQ(campaign->record(2)->status(), c.after);
        EXPECT_TRUE(p->done()) << "the key is written either way";
        p->ResetCache();
        EXPECT_FALSE(p->done());
        // The campaign goes at once so that the next case does not find this tagged object beside
        // its own.
        rt.DestroyImmediate(&campaign->gameObject());
    }
}

TEST_F(PatchesTest, WithoutCampaignDataOrOutsideItsListTheMissionPatchesStayPending) {
    // Not even the shipped campaign resource (the roots come back whatever happens).
    const auto roots = engine::Resources::roots();
    // A shared_ptr runs its deleter even for a null pointer, so this puts the roots back however
    // the test is left. It captures roots by reference, which works because roots is declared
    // earlier and so lives longer.
    const std::shared_ptr<void> restore(nullptr,
                                        [&](void*) { engine::Resources::SetRoots(roots); });
    engine::Resources::SetRoots({});
    auto* status = MakePatch<MissionStatusPatch>();
    auto* open = MakePatch<OpenMissionPatch>();
    status->missionIndex = 1;
    status->status = Status::Done;
    open->missionIndex = 1;
    // With no record to be found, Apply must leave the key unwritten; otherwise the patch would
    // not run once the data is there.
    status->Apply();
    open->Apply();
    EXPECT_FALSE(status->done()) << "no campaign data";
    EXPECT_FALSE(open->done());

    for (int index : {-1, 3, 20}) {
        SCOPED_TRACE(index);
        status->missionIndex = index;
        status->Apply();
        EXPECT_FALSE(status->done());
    }
    for (int index : {0, 3, -5}) { // index 0 has no record before it
        SCOPED_TRACE(index);
        open->missionIndex = index;
        open->Apply();
        EXPECT_FALSE(open->done());
    }

    // The data is there at a later start: they run then.
    engine::Resources::SetRoots(roots);
    // The same two patch objects now succeed, as their keys were left unwritten. Record 2 is
    // forced to Done without regard to record 1, and record 1 opens because record 0 is Good.
    CampaignData* campaign = MakeCampaign({Status::Good, Status::Close, Status::Close});
    status->missionIndex = 2;
    open->missionIndex = 1;
    status->Apply();
    open->Apply();
    EXPECT_EQ(campaign->record(2)->status(), Status::Done);
    EXPECT_EQ(campaign->record(1)->status(), Status::Open);
    EXPECT_TRUE(status->done());
    EXPECT_TRUE(open->done());
}

} // namespace
