// Every one of the game's twenty achievements, as shipped, earned by the play that earns it: the
// game's controller made from its resource, a campaign of 29 records whose statuses the
// statistics screen would store, the plane list as shipped, frags from targets the player
// destroys, missions won or lost on the mission's clock.
#include "AchievementFixture.h"
#include "missions/CampaignData.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using FragType = FragsController::FragType;
using Status = MissionData::Status;

// The campaign is built under one tagged object with 29 records numbered 0 to 28, and the helpers
// each play one whole mission from BeginMission to EndMission. An achievement's play is then one
// or more helper calls, and may spread over several missions.
class EarnEveryAchievementTest : public AchievementFixture {
public:
    EarnEveryAchievementTest() : AchievementFixture(true) {
        engine::GameObject* o = Make("Campaign");
        o->setTag(CampaignData::TAG);
        campaign = o->AddComponent<CampaignData>();
        for (int i = 0; i < 29; ++i) {
            auto* m = Make("Mission" + std::to_string(i), o)->AddComponent<MissionData>();
            m->mission = static_cast<Scenario::Campaign>(i);
            m->alwaysOpen = i < 2;
            campaign->missionData.emplace_back(m);
        }
        Frame();
    }

    // Mission `mission` won with `status` stored as the statistics screen stores it, before the
    // scenario finishes.
    void Win(int mission, Status status = Status::Awesome, float seconds = 60) {
        BeginMission(mission);
        timer->setValue(seconds);
        objective->Complete();
        campaign->record(mission)->UpdateStatus(status);
        EndMission(true, seconds);
    }
    // Targets fall one by one within a single won mission, so Kills(Tank, 20) makes twenty
    // separate Kill calls; KillTogether differs in passing the whole group to one call.
    void Kills(FragType type, int n) {
        BeginMission();
        for (int i = 0; i < n; ++i)
            Kill(type);
        EndMission(true);
    }
    void KillTogether(FragType type, int n) {
        BeginMission();
        Kill(Targets(type, n));
        EndMission(true);
    }
    void Lose(float seconds) {
        BeginMission();
        Kill(FragType::Other); // lost missions with frags: earn nothing by the way
        EndMission(false, seconds);
    }
    void EndWithHitPoints(float health, float left) {
        BeginMission();
        playerPlane()->armor.health = health;
        // The damage is the difference: with health 50 and 1 to be left, 49 is applied. The
        // mission is then lost, so the play does not rest on a win.
        playerPlane()->armor.Apply(health - left);
        EndMission(false);
    }

    CampaignData* campaign = nullptr;
};

struct Earning {
    const char* id; // after "game.skyreel."
    std::function<void(EarnEveryAchievementTest&)> play;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Earning& e, std::ostream* os) {
    *os << e.id;
}

class EarnTest : public EarnEveryAchievementTest, public ::testing::WithParamInterface<Earning> {};

TEST_P(EarnTest, ThePlayThatEarnsItCompletesIt) {
    ASSERT_NE(controller, nullptr) << "the shipped controller";
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(controller->GetMaxMedalCount(), 20);
    const std::string id = std::string("game.skyreel.") + GetParam().id;
    Achievement* a = controller->Get(id);
    ASSERT_NE(a, nullptr);
    // Without this check an achievement that starts out completed would pass though its play did
    // nothing.
    EXPECT_FALSE(a->completed());
    GetParam().play(*this);
    EXPECT_TRUE(a->completed());
    // The matinee pop-up is looked up by its description, the other pop-ups by their title.
    // Counting to exactly 1 also catches a pop-up repeated when a play goes on over several
    // missions.
    const std::string text = std::string(GetParam().id) == "matinee" ? a->description : a->title;
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), text), 1) << "its pop-up, once";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Achievement <" + id + "> updated : 1"), 1);
}

// The rows stand in the order of the controller's own list, since the last test compares them
// index by index; a new achievement needs its row at the same place.
const Earning EARNINGS[] = {
    {"first_kill", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Airplane, 1); }},
    {"ace", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Airplane, 5); }},
    {"headliner",
     [](EarnEveryAchievementTest& t) {
         // Five won missions with 10 airplanes each make 50.
         for (int i = 0; i < 5; ++i)
             t.Kills(FragType::Airplane, 10);
     }},
    {"gasbag", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Airship, 1); }},
    {"gasbag_breaker", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Airship, 6); }},
    {"tin_opener", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Tank, 20); }},
    {"demolition", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Structure, 25); }},
    {"scatter", [](EarnEveryAchievementTest& t) { t.Kills(FragType::Soldier, 40); }},
    {"two_for_one", [](EarnEveryAchievementTest& t) { t.KillTogether(FragType::Tank, 2); }},
    {"strike", [](EarnEveryAchievementTest& t) { t.KillTogether(FragType::Soldier, 3); }},
    {"passing_through", [](EarnEveryAchievementTest& t) { t.Win(2, Status::Done); }},
    {"double_feature", [](EarnEveryAchievementTest& t) { t.Lose(600); }},
    {"matinee",
     [](EarnEveryAchievementTest& t) {
         // Six lost missions of 600 seconds make 3600 seconds of play.
         for (int i = 0; i < 6; ++i)
             t.Lose(600);
     }},
    {"reel_one",
     [](EarnEveryAchievementTest& t) {
         for (int m = 1; m <= 6; ++m)
             t.Win(m, Status::Done);
     }},
    {"final_cut",
     [](EarnEveryAchievementTest& t) {
         for (int m = 1; m <= 27; ++m)
             t.Win(m, Status::Done);
     }},
    {"brass",
     [](EarnEveryAchievementTest& t) {
         // An Awesome record holds 3 medals, so ten wins bring 30 from the campaign; decorated
         // takes 25 wins for 75 and full_hangar 19 for 57.
         for (int m = 1; m <= 10; ++m)
             t.Win(m, Status::Awesome);
     }},
    {"decorated",
     [](EarnEveryAchievementTest& t) {
         for (int m = 1; m <= 25; ++m)
             t.Win(m, Status::Awesome);
     }},
    {"full_hangar",
     [](EarnEveryAchievementTest& t) {
         for (int m = 1; m <= 19; ++m)
             t.Win(m, Status::Awesome);
     }},
    {"old_faithful",
     [](EarnEveryAchievementTest& t) {
         // The plane type is chosen before the first mission and not changed again, so the ten
         // wins on missions 0 to 9 are flown with one plane.
         Player::setPlaneType(0);
         for (int m = 0; m < 10; ++m)
             t.Win(m, Status::Good);
     }},
    {"by_a_thread", [](EarnEveryAchievementTest& t) { t.EndWithHitPoints(50, 1); }},
};

INSTANTIATE_TEST_SUITE_P(Shipped, EarnTest, ::testing::ValuesIn(EARNINGS),
                         [](const ::testing::TestParamInfo<Earning>& info) {
                             // The id becomes the end of the test's name, so it may hold just
                             // letters, digits and underscores and must be unique.
                             return std::string(info.param.id);
                         });

TEST_F(EarnEveryAchievementTest, EveryAchievementHasItsPlayAndItsMedalCounts) {
    std::vector<std::string> ids;
    for (const auto& ref : controller->achievements)
        ids.push_back(ref->id);
    ASSERT_EQ(ids.size(), std::size(EARNINGS));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], std::string("game.skyreel.") + EARNINGS[i].id);
        EXPECT_EQ(controller->achievements[i]->icon, static_cast<int>(i) + 1) << "icon = row";
    }
    // All of them together: 20 medals on top of the campaign's 81.
    for (const auto& ref : controller->achievements)
        ref->setProgress(1);
    // Records 1 to 27 at 3 medals each make 81; with one medal for each of the 20 completed
    // achievements the player has 101.
    for (int m = 1; m <= 27; ++m)
        campaign->record(m)->setStatus(Status::Awesome);
    EXPECT_EQ(Player::medalCount(), 101);
}

} // namespace
