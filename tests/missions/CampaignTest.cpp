// Mission records and their stored progress, the campaign's totals, the record rules of the
// data checker, and the mission loader turning the stored number into a map and a scenario.
#include "ChainedCampaign.h"
#include "core/Game.h"
#include "engine/core/BuildPaths.h"
#include "engine/data/Resources.h"
#include "missions/CampaignData.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/Player.h"
#include "support/RuntimeFixture.h"
#include "world/Landscape.h"

#include <cfloat>
#include <fstream>
#include <unistd.h>

namespace {

using Status = MissionData::Status;

// Exercises the campaign's records against a runtime whose scenes hold nothing but what each test
// builds. A test makes a chained campaign, changes it through its records, and reads the outcome
// from the key-value store, the campaign's totals or the list of problems the record check
// returns. Progress lives in the store and not in the record objects, so writing a key and calling
// a setter are two ways into the same state. The loader tests reuse this fixture, add a temporary
// content root of JSON files, and run the loader on a stored mission number. The last test swaps
// in the shipped data instead.
class CampaignTest : public RuntimeFixture {
protected:
    CampaignTest() {
        rt.buildList = {"Boot", "MainMenu", "Campaign"};
        // The builder accepts any scene name and adds nothing, so loading a scene needs no content
        // and leaves an empty one behind.
        rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
        rt.LoadFirstScene("Campaign");
    }
    // `n` chained records "Mission01", ...; the first two always open.
    CampaignData* Campaign(int n) { return ChainedCampaign(rt, n, 2, "Mission%02d"); }
    // The index counts from 0 while the names count from 1: At(c, 0) is the record "Mission01" and
    // plays mission number 0.
    MissionData& At(CampaignData* c, int i) { return *c->missionData[static_cast<size_t>(i)]; }
    // With `required` false, a mission whose resource does not exist is passed over; with true it
    // is reported as well.
    static std::vector<std::string> Problems(const CampaignData& c, bool required = false) {
        std::vector<std::string> problems;
        CampaignData::CheckRecords(c, required, problems);
        return problems;
    }
};

TEST_F(CampaignTest, RecordsKeepTheirProgressUnderKeysNamedAfterThem) {
    CampaignData* c = Campaign(3);
    MissionData& first = At(c, 0);
    EXPECT_EQ(first.status(), Status::Close) << "a fresh install";
    EXPECT_EQ(first.highscore(), 0);
    // A time that was never stored reads as the largest float, so a comparison for "faster than
    // the best" needs no special case for the first run.
    EXPECT_EQ(first.bestTime(), FLT_MAX);
    first.setStatus(Status::Great);
    first.setHighscore(140);
    first.setBestTime(12.37f);
    // The enum's number is what gets stored. Great is 4 and worth 2 medals, Awesome is 5 and worth
    // 3, so renumbering the enum would change the meaning of saved games.
    EXPECT_EQ(store().GetInt("Status[Mission01]"), 4);
    EXPECT_EQ(store().GetInt("BestScore[Mission01]"), 140);
    EXPECT_FLOAT_EQ(store().GetFloat("BestTime[Mission01]"), 12.3f) << "truncated to tenths";
    EXPECT_EQ(first.medalCount(), 2);
    EXPECT_TRUE(first.completed());

    // Two records of one name share their keys.
    auto* twin = Make("Mission01")->AddComponent<MissionData>();
    // Nothing was set on the twin itself; its status comes from the key that the first record
    // wrote.
    EXPECT_EQ(twin->status(), Status::Great);
    // Reset removes the keys instead of writing defaults, so a record that was reset cannot be
    // told from one that was never played.
    first.Reset();
    EXPECT_FALSE(store().HasKey("Status[Mission01]"));
    EXPECT_FALSE(store().HasKey("BestScore[Mission01]"));
    EXPECT_FALSE(store().HasKey("BestTime[Mission01]"));
}

TEST_F(CampaignTest, StoredStatusOutsideTheScaleIsReadClamped) {
    CampaignData* c = Campaign(1);
    // 0 and 5 are the two ends of the scale and read as themselves; -3 and 9 lie outside and read
    // as the nearer end.
    const std::pair<int, Status> cases[] = {
        {-3, Status::Close}, {0, Status::Close}, {5, Status::Awesome}, {9, Status::Awesome}};
    for (auto [stored, read] : cases) {
        // Writing to the store directly goes round the record's setter, so the clamping has to
        // happen on reading.
        store().SetInt("Status[Mission01]", stored);
        EXPECT_EQ(At(c, 0).status(), read) << stored;
    }
    // The loop leaves 9 in the store. Medals come from the clamped status, Awesome, which gives 3.
    EXPECT_EQ(At(c, 0).medalCount(), 3);
}

TEST_F(CampaignTest, StatusOnlyRisesAndTheNextMissionOpensEitherWay) {
    CampaignData* c = Campaign(4);
    std::vector<int> told;
    // The event is static and the handler holds a reference to the local `told`, so it must be
    // unsubscribed, with the same owner and number, before this test returns.
    Player::onMedalCountUpdated.Subscribe(nullptr, 5, [&](int n) { told.push_back(n); });
    At(c, 2).UpdateStatus(Status::Awesome);
    EXPECT_EQ(At(c, 3).status(), Status::Open);
    // The plain setter writes the status without announcing medals. The total goes from 3 to 4
    // here, yet `told` still ends with the single entry 3.
    At(c, 3).setStatus(Status::Good);
    At(c, 2).UpdateStatus(Status::Great);
    EXPECT_EQ(At(c, 2).status(), Status::Awesome) << "a worse replay keeps the better status";
    EXPECT_EQ(At(c, 3).status(), Status::Good) << "opening leaves a won mission alone";
    At(c, 1).UpdateStatus(Status::Close); // the tutorial's result
    EXPECT_EQ(At(c, 1).status(), Status::Close);
    EXPECT_EQ(At(c, 2).status(), Status::Awesome);
    Player::onMedalCountUpdated.Unsubscribe(nullptr, 5);
    EXPECT_EQ(told, std::vector<int>{3}) << "told once, when the status rose: 3 medals, not 4";

    // The return value says whether the score became the new best, which takes a strictly higher
    // one: 200 beats the unset 0, a second 200 does not.
    EXPECT_TRUE(At(c, 2).UpdateHighscore(200));
    EXPECT_FALSE(At(c, 2).UpdateHighscore(200)) << "an equal score is no new best";
    EXPECT_FALSE(At(c, 2).UpdateHighscore(150));
    EXPECT_EQ(At(c, 2).highscore(), 200);
}

TEST_F(CampaignTest, OpenByStatusAlwaysOpenOrDebugModeWithoutWritingAnything) {
    CampaignData* c = Campaign(3);
    // The first record's status is still Close, as on a fresh install; it is open through
    // alwaysOpen alone.
    EXPECT_TRUE(At(c, 0).open());
    EXPECT_FALSE(At(c, 2).open());
    // Debug mode changes the answer of open() and leaves the stored status at Close. It is
    // switched off again before Open(), so the last check can be met by the stored status alone.
    Game::setDebugMode(true);
    EXPECT_TRUE(At(c, 2).open());
    EXPECT_EQ(At(c, 2).status(), Status::Close);
    Game::setDebugMode(false);
    At(c, 2).Open();
    EXPECT_TRUE(At(c, 2).open());
}

TEST_F(CampaignTest, TotalsLeaveOutTheLastRecordAndHiddenOnes) {
    CampaignData* c = Campaign(29);
    EXPECT_EQ(c->missionCount(), 28);
    // 28 counted missions at 3 medals each make 84; the last record, index 28, is left out.
    EXPECT_EQ(c->GetMaxMedalCount(), 84);
    At(c, 3).setStatus(Status::Awesome);
    At(c, 27).setStatus(Status::Good);
    At(c, 28).setStatus(Status::Awesome); // the credits: completed, but no medals
    At(c, 5).setHighscore(300);
    At(c, 28).setHighscore(10);
    // Awesome gives 3 and Good gives 1, so 4. The last record's Awesome adds no medals, yet it
    // does count towards the completed missions and its 10 points towards the score of 310.
    EXPECT_EQ(c->GetMedalCount(), 4);
    EXPECT_EQ(c->completedMissionCount(), 3);
    EXPECT_EQ(c->highscore(), 310);
    EXPECT_EQ(Player::medalCount(), 4) << "the campaign's term of the player's medals";

    // A hidden record is skipped, and the last shown mission still counts.
    At(c, 10).hidden = true;
    At(c, 10).setStatus(Status::Awesome);
    // 29 records less the last one and the hidden one leave 27, and 27 times 3 is 81. The hidden
    // record's Awesome would have added 3 medals had it been counted.
    EXPECT_EQ(c->missionCount(), 27);
    EXPECT_EQ(c->GetMaxMedalCount(), 81);
    EXPECT_EQ(c->GetMedalCount(), 4) << "mission 28 (index 27) is still counted";
    EXPECT_EQ(c->completedMissionCount(), 4) << "completed counts hidden records too";
    const auto shown = c->shownMissions();
    ASSERT_EQ(shown.size(), 27u);
    EXPECT_EQ(shown.back(), &At(c, 27));
}

TEST_F(CampaignTest, LoadStoresTheNumberAndLoadsTheMissionScene) {
    CampaignData* c = Campaign(5);
    // What is stored is the record's mission number, which equals its index in a chained campaign:
    // the record named "Mission05" stores 4.
    At(c, 4).Load();
    EXPECT_EQ(MissionLoader::mission(), 4);
    EXPECT_EQ(store().GetInt(MissionLoader::MISSION), 4);
    Frames(1);
    EXPECT_EQ(rt.activeScene().name, "Campaign");
}

TEST_F(CampaignTest, RecordRulesNameTheRecordAndWhatIsWrong) {
    // Each case damages a sound campaign in one way. The lambdas capture nothing, which lets them
    // convert to plain function pointers, and a null `problem` means that no complaint is
    // expected.
    struct Case {
        const char* name;
        void (*breakIt)(CampaignData&);
        const char* problem; // the start of the one problem expected
    };
    const Case cases[] = {
        {"sound", [](CampaignData&) {}, nullptr},
        {"number off its index",
         [](CampaignData& c) { c.missionData[2]->mission = Scenario::Campaign::Mission5; },
         "missionData/2: its mission is 4"},
        {"a name taken twice",
         [](CampaignData& c) { c.missionData[3]->gameObject().setName("Mission02"); },
         "missionData/3: the name \"Mission02\""},
        {"a broken chain",
         [](CampaignData& c) { c.missionData[1]->nextMission = c.missionData[3].get(); },
         "missionData/1: nextMission"},
        {"a chain past the end",
         [](CampaignData& c) { c.missionData[4]->nextMission = c.missionData[0].get(); },
         "missionData/4: the last record"},
        {"hidden", [](CampaignData& c) { c.missionData[2]->hidden = true; },
         "missionData/2: hidden"},
        {"none open",
         [](CampaignData& c) {
             for (auto& m : c.missionData)
                 m->alwaysOpen = false;
         },
         "missionData: no record is alwaysOpen"},
        {"a record naming nothing", [](CampaignData& c) { c.missionData[4] = nullptr; },
         "missionData/3: nextMission"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CampaignData* c = Campaign(5);
        // The shipped Mission0 is the tutorial, which earns no medal, as its record says.
        c->missionData[0]->earnsMedals = false;
        k.breakIt(*c);
        const auto problems = Problems(*c);
        if (!k.problem) {
            // The streamed message is evaluated just when the expectation fails, so front() is not
            // reached on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_FALSE(problems.empty());
            // rfind with position 0 can match at the very start and nowhere else, which makes this
            // a prefix test. Just the first problem is compared: a null record 4 shows up first at
            // record 3, whose nextMission no longer matches its neighbour.
            EXPECT_EQ(problems[0].rfind(k.problem, 0), 0u) << problems[0];
        }
        // Each case builds its own campaign, so the damaged one is destroyed at once and does not
        // remain in the scene under the same tag as the next.
        rt.DestroyImmediate(&c->gameObject());
    }
}

// A content root in the test's own temporary folder, searched before nothing else.
class MissionLoaderTest : public CampaignTest {
protected:
    void SetUp() override {
        // The process number and the test's name keep test processes running side by side out of
        // each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("skyreel-missions-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // The old roots have to be read before SetRoots replaces them, since TearDown puts them
        // back for the tests that follow.
        oldRoots = engine::Resources::roots();
        engine::Resources::SetRoots({root});
        engine::Resources::SetQuiet(true);
        Campaign(6);
    }
    void TearDown() override {
        engine::Resources::SetQuiet(false);
        engine::Resources::ClearErrors();
        engine::Resources::SetRoots(oldRoots);
        std::filesystem::remove_all(root);
    }
    // A resource path such as "Maps/Map2" becomes resources/Maps/Map2.json under the root. The
    // folders are created first because opening a file stream does not create them, and the
    // temporary stream closes at the end of its statement, so the text is on disk before anything
    // loads it.
    void Write(const std::string& path, const std::string& text) {
        const auto file = root / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void WriteMission(int n, const std::string& map, const std::string& kind = "MissionScenario") {
        Write("Missions/Mission" + std::to_string(n),
              R"({"name": "Mission", "tag": "Scenario", "components": [{"type": ")" + kind +
                  R"(", "map": ")" + map + R"(", "title": "Patrol"}]})");
    }
    // Without ground the map resource still exists and loads, but its child has no Landscape,
    // which separates "no map" from "a map without ground".
    void WriteMap(int n, bool ground = true) {
        Write("Maps/Map" + std::to_string(n),
              std::string(R"({"name": "Map", "children": [{"name": "Ground", "components": [)") +
                  (ground ? R"({"type": "Landscape"})" : "") + "]}]}");
    }
    // Runs the loader of the stored mission; true when it stayed in the mission scene.
    bool LoadStored(int mission) {
        // The number is stored before the loader is made, because the loader takes its mission
        // from the store.
        MissionLoader::setMission(mission);
        loader = Make("Loader")->AddComponent<MissionLoader>();
        Frames(2);
        return rt.activeScene().name == "Campaign";
    }
    std::filesystem::path root;
    std::vector<std::filesystem::path> oldRoots;
    // A weak reference: a load that fails leaves the mission scene, and the loader with it.
    engine::Ref<MissionLoader> loader;
};

TEST_F(MissionLoaderTest, TheStoredNumberPicksTheScenarioAndItsMapSideBySide) {
    // Map names in a mission count from 1 and the map files from 0, so "Map3" is the file
    // Maps/Map2 written next.
    WriteMission(2, "Map3");
    WriteMap(2);
    ASSERT_TRUE(LoadStored(2));
    MissionScenario* s = loader->scenario();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->title, "Patrol");
    EXPECT_FALSE(s->gameObject().isTemplate());
    ASSERT_NE(loader->map(), nullptr);
    EXPECT_NE(loader->map()->GetComponentInChildren<Landscape>(), nullptr);
    EXPECT_EQ(s->transform().parent(), nullptr) << "siblings, not parent and child";
    EXPECT_EQ(Scenario::Find(), s);
}

TEST_F(MissionLoaderTest, AnythingMissingLeadsBackToTheCampaignScreen) {
    WriteMission(7, "Map1"); // no record 7 in a campaign of 6
    // Maps/Map0 answers to "Map1", so missions 7 and 2 have a sound map and fail for their own
    // reason. Mission 3 asks for Maps/Map4, which is not written, and mission 4 for Maps/Map6,
    // which has no ground.
    WriteMap(0);
    WriteMission(2, "Map1", "ScenarioTimer");
    WriteMission(3, "Map5");
    WriteMission(4, "Map7");
    WriteMap(6, false);
    const std::pair<const char*, int> cases[] = {
        {"no record for the number", 7},    {"a negative number", -1}, {"no mission resource", 1},
        {"a mission of the wrong kind", 2}, {"no map resource", 3},    {"a map without ground", 4}};
    for (auto [name, mission] : cases) {
        SCOPED_TRACE(name);
        // Cleared for each case, so the 1 found afterwards must come from this load and not from
        // the one before.
        store().SetInt("ShowCampaignAtStart", 0);
        EXPECT_FALSE(LoadStored(mission));
        EXPECT_EQ(rt.activeScene().name, "MainMenu");
        // The loader went with the mission scene; it made nothing before it went.
        EXPECT_EQ(rt.FindObjectOfType<MissionScenario>(), nullptr);
        EXPECT_EQ(rt.FindObjectOfType<Landscape>(), nullptr);
        EXPECT_EQ(store().GetInt("ShowCampaignAtStart"), 1) << "on the campaign screen";
        // The failed load left for the main menu, so the next case needs the mission scene and its
        // six records again.
        rt.LoadFirstScene("Campaign");
        Campaign(6);
    }
}

TEST_F(MissionLoaderTest, RecordRulesCheckTheResourcesThatExist) {
    CampaignData* c = CampaignData::Find();
    WriteMission(0, "Map1");
    WriteMap(0);
    // Its map, Maps/Map1, is not there either, but the wrong kind is the one problem reported for
    // this record.
    WriteMission(1, "Map2", "ScenarioTimer");
    WriteMission(2, "Map9");
    const auto problems = Problems(*c);
    ASSERT_EQ(problems.size(), 2u) << "missions 3 to 5 are not there yet";
    EXPECT_EQ(problems[0].rfind("missionData/1: Missions/Mission1 holds no MissionScenario", 0), 0u)
        << problems[0];
    EXPECT_EQ(problems[1].rfind("missionData/2: the map of Missions/Mission2, Maps/Map8", 0), 0u)
        << problems[1];
    std::filesystem::remove(root / "resources/Missions/Mission0.json");
    // The count is made of four missing missions, 0, 3, 4 and 5, plus the two problems already
    // found in missions 1 and 2.
    EXPECT_EQ(Problems(*c, true).size(), 6u) << "required, a missing mission is a problem too";
}

TEST_F(MissionLoaderTest, AMedalFlagThatDisagreesWithTheMissionsResultIsAProblem) {
    CampaignData* c = CampaignData::Find();
    WriteMap(0);
    auto mission = [&](int n, const char* result) {
        Write("Missions/Mission" + std::to_string(n),
              std::string(R"({"name": "Mission", "components": [{"type": "MissionScenario",
                  "map": "Map1", "missionResult": "./Result"}], "children": [{"name": "Result",
                  "components": [{"type": ")") +
                  result + R"("}]}]})");
    };
    mission(0, "TutorialMissionResult");
    mission(1, "ScoreMissionResult");
    mission(5, "TutorialMissionResult"); // the last record, the credits: never counted
    c->missionData[0]->earnsMedals = false;
    EXPECT_TRUE(Problems(*c).empty()) << Problems(*c).front();
    // Both flags are now wrong, one in each direction: a tutorial result on a record that earns
    // medals, and a scored result on one that earns none.
    c->missionData[0]->earnsMedals = true;
    c->missionData[1]->earnsMedals = false;
    const auto problems = Problems(*c);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("missionData/0: Missions/Mission0 is scored by a "
                                "TutorialMissionResult",
                                0),
              0u)
        << problems[0];
    EXPECT_EQ(problems[1].rfind("missionData/1: earnsMedals is false", 0), 0u) << problems[1];
}

} // namespace

namespace {

TEST_F(CampaignTest, TheShippedCampaignHoldsTwentyNineChainedRecords) {
    // This fixture has no TearDown to restore the roots, so the test saves them here and puts them
    // back at its end.
    const auto oldRoots = engine::Resources::roots();
    engine::Resources::SetRoots({SKYREEL_DATA_DIR});
    const CampaignData* c = CampaignData::Find();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->missionData.size(), 29u);
    EXPECT_EQ(c->missionCount(), 28);
    // 28 counted missions would give 84; the tutorial's 3 are taken off.
    EXPECT_EQ(c->GetMaxMedalCount(), 81) << "the tutorial earns none";
    EXPECT_EQ(c->record(0)->name(), "Mission01");
    EXPECT_EQ(c->record(27)->name(), "Mission28");
    EXPECT_EQ(c->record(28)->name(), "MissionFinal");
    EXPECT_TRUE(c->record(0)->open() && c->record(1)->open());
    EXPECT_FALSE(c->record(2)->open());
    EXPECT_TRUE(Problems(*c).empty()) << Problems(*c).front();
    engine::Resources::SetRoots(oldRoots);
}

} // namespace
