// The statistics screen at a mission's end: what a victory stores and shows, what a defeat
// leaves alone, the hint toward the next medal, the next mission, the plane newly paid for, the
// medals stamped in, the frozen game, and the ways out.
#include "../missions/ChainedCampaign.h"
#include "../player/FakePlane.h"
#include "ScreensFixture.h"
#include "achievements/AchievementsController.h"
#include "achievements/HighscoresLeaderboard.h"
#include "achievements/MedalsLeaderboard.h"
#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "missions/CampaignData.h"
#include "missions/MissionGhost.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "screens/MissionStatistics.h"
#include "screens/NewPlaneDialog.h"
#include "screens/ObjectivesPanel.h"
#include "screens/ScoresView.h"
#include "sound/SoundManager.h"

namespace {

using Status = MissionData::Status;
using Result = MissionResult::Result;

// A scenario the test ends by hand, scored by a fixed result.
class EndedScenario : public MissionScenario {
    SKY_COMPONENT(EndedScenario, MissionScenario)

public:
    // Lets a test choose both the moment and the outcome of the ending; whatever follows, up to
    // the screen, is left to MissionScenario.
    void End(bool won) { FinishMission(won); }
};

class FixedResult : public MissionResult {
    SKY_COMPONENT(FixedResult, MissionResult)

public:
    // Handed back unchanged by GetResult, so status, points and losses need not agree with
    // anything that happened in the scenario.
    Result result;
    Result GetResult() override { return result; }
};

} // namespace

SKY_REFLECT(EndedScenario) {}
SKY_REFLECT(FixedResult) {}

namespace {

// Drives the whole chain from a mission's end to the screen. A test calls Campaign (and Planes)
// first, then Screen, then one of the EndMission helpers, which read `statistics` and so need
// Screen before them. Each builder overwrites the matching pointer below, so a test that goes
// round again destroys the old objects first: screen, dialog and scenario are found by tag, and a
// leftover could be found instead of the new one.
class StatisticsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        rt.buildList = {"Boot", "MainMenu", "Campaign"};
        rt.SetSceneBuilder([this](const std::string& name, engine::Runtime&) {
            loaded.push_back(name);
            return true;
        });
        // A controller without achievements: the medals counted here are the campaign's alone
        // (else the shipped achievements, made on the first scenario, would pay in too).
        achievements = Make("AchievementsController")->AddComponent<AchievementsController>();
        // The time scale is static and the screen sets it to 0, so it is put back to 1 both here
        // and in TearDown; otherwise a test that ends on a frozen screen would pass the freeze on
        // to the next.
        engine::Time::setTimeScale(1);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        ScreensFixture::TearDown();
    }

    // `n` chained records, the first always open.
    CampaignData* Campaign(int n) { return campaign = ChainedCampaign(rt, n, 1); }
    // The index counts from zero while the store's keys count from one: Record(2) keeps its values
    // under "Status[Mission3]" and "BestScore[Mission3]". Campaign must have run, since this goes
    // through `campaign`.
    MissionData& Record(int i) { return *campaign->record(i); }

    // Planes priced (0, 4, 10).
    void Planes() {
        engine::GameObject* o = Make("AirplaneData");
        o->setTag(AirplaneData::TAG);
        // A plane's place in this list is its type number, as used by Player::planeType and
        // GetPlaneState: 0 Kestrel, 1 Magpie, 2 Bulldog.
        Add<AirplaneData>(o, [](AirplaneData& d) {
            d.airplaneList = {
                {"Kestrel", 0, 2, 2, 2}, {"Magpie", 4, 1, 5, 2}, {"Bulldog", 10, 5, 1, 3}};
        });
    }

    UIParamField* Field(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = Make(name, parent);
        return Add<UIParamField>(o, [&](UIParamField& f) {
            f.titleLabel = Label("Title", o);
            f.valueLabel = Label("Value", o);
        });
    }
    UIIndicator* Indicator(const std::string& name, engine::GameObject* parent, int states) {
        engine::GameObject* o = Make(name, parent);
        return Add<UIIndicator>(o, [&](UIIndicator& i) {
            // One child element per state, in order, so the index in `states` is the state number.
            // For the medals that is also the number of medals, with 0 for none.
            for (int k = 0; k < states; ++k)
                i.states.emplace_back(Add<UIElement>(Make(name + std::to_string(k), o)));
        });
    }

    // The screen, tagged "Statistics", with every part; a new-plane dialog unless told not to;
    // a states controller over both.
    void Screen(bool withDialog = true) {
        engine::GameObject* o = Make("Statistics");
        o->setTag(Statistics::TAG);
        UIContainer* view = View("Card", o);
        engine::GameObject* v = &view->gameObject();
        medals = Indicator("Medals", v, 4);
        stamp = Add<MedalsStamp>(Make("Stamp", v), [&](MedalsStamp& s) {
            s.indicator = medals;
            // The loop starts at 1 because state 0, no medals, has nothing to stamp. So stamps[0]
            // is the picture of state 1 and stamps[2] that of state 3.
            for (int k = 1; k <= 3; ++k)
                s.stamps.emplace_back(medals->states[static_cast<size_t>(k)].get());
        });
        engine::GameObject* sv = Make("Scores", v);
        scoresView = Add<ScoresView>(sv, [&](ScoresView& s) {
            s.playerScoreLabel = Label("Player", sv);
            s.bestScoreLabel = Label("Best", sv);
        });
        statistics = Add<MissionStatistics>(o, [&](MissionStatistics& s) {
            s.view = view;
            s.title = Label("Title", v);
            s.type = Indicator("Type", v, 2);
            s.medals = medals;
            s.scores.playersScore = Field("PlayerScore", v);
            s.scores.allysLosses = Field("Losses", v);
            s.scores.totalScore = Field("Total", v);
            s.scores.infoLabel = Label("Hint", v);
            s.missionsButton = Button("Missions", v);
            s.replayButton = Button("Replay", v);
            s.nextButton = Button("Next", v);
            s.scoresView = scoresView;
            s.timeLabel = Label("Time", v);
            s.medalsStamp = stamp;
            s.ghostLabel = Label("Ghost", v);
        });
        // The order here fixes the numbers: States puts "Empty" at 0, so the statistics screen
        // becomes state 1 and the dialog, if there is one, state 2.
        std::vector<std::pair<std::string, UIController*>> screens = {{"Statistics", statistics}};
        // Without a dialog the `dialog` member is left as it was, so a test that built one earlier
        // has to clear the pointer itself.
        if (withDialog) {
            engine::GameObject* d = Make("NewPlane");
            d->setTag(NewPlaneDialog::TAG);
            UIContainer* card = View("DialogCard", d);
            dialog = Add<NewPlaneDialog>(d, [&](NewPlaneDialog& n) {
                n.view = card;
                n.title = Label("DialogTitle", &card->gameObject());
                n.selectButton = Button("Select", &card->gameObject());
                n.cancelButton = Button("Cancel", &card->gameObject());
                // Indexed by plane type, so these must stand in the same order as the list in
                // Planes.
                n.names = {"Kestrel", "Magpie", "Bulldog"};
            });
            screens.push_back({"NewPlaneDialog", dialog});
        }
        states = States(screens);
        // One frame passes before a mission can end, so that the new components have started by
        // the time the scenario looks for the screen.
        Frame();
    }

    // The mission `mission` ended (won or lost) with a result; its scenario runs out its 3 s
    // and shows the screen found by the tag.
    EndedScenario* EndMission(int mission, bool won, Result result, float time = 83.4f) {
        // The mission number is static, so it is set before the scenario exists; nothing made
        // below can then see the number of an earlier mission.
        MissionLoader::setMission(mission);
        engine::GameObject* o = Make("Scenario");
        o->setTag(Scenario::TAG);
        EndedScenario* s = Add<EndedScenario>(o, [&](EndedScenario& e) {
            e.missionResult =
                Add<FixedResult>(Make("Result", o), [&](FixedResult& r) { r.result = result; });
            // The timer is paused so that the frames run below add nothing to it: the time set by
            // hand is exactly the time the screen shows.
            e.scenarioTimer = Add<ScenarioTimer>(o, [&](ScenarioTimer& t) { t.pause = true; });
        });
        Frame();
        s->scenarioTimer->setValue(time);
        s->End(won);
        // At 60 frames a second, 200 frames are about 3.3 s, just over the scenario's 3 s wait.
        // The loop stops as soon as the screen is up, and the limit turns a screen that never
        // comes into a failed expectation instead of a hang.
        for (int i = 0; i < 200 && !statistics->shown(); ++i)
            Frame();
        return s;
    }
    // Builds a result whose total is points less losses, never below zero: 400 and 50 give 350,
    // while 50 and 400 would give 0. `required` is the score the hint quotes for the next medal.
    // The tests of defeats use it too, since winning is decided by the flag given to EndMission.
    static Result Won(Status status, int player, int losses, int required) {
        return {status, player, losses, std::max(0, player - losses), required};
    }
    std::string Value(const engine::Ref<UIParamField>& f) { return f->valueLabel->text(); }

    // Mission `mission` ended after a start with the ghost of a stored best of `best` points
    // flying (the scene a loaded mission has: its loader, the player's spawner and plane).
    EndedScenario* EndMissionWithGhost(int mission, int best, bool won, Result result) {
        engine::GameObject* loader = Make("Loader");
        loader->setTag(MissionLoader::TAG);
        // The loader is there to be found by its tag; it is disabled so that it does not start
        // loading a mission of its own.
        Add<MissionLoader>(loader, [](MissionLoader& l) { l.setEnabled(false); });
        GhostTrack track;
        track.samples.resize(20);
        MissionData& record = Record(mission);
        record.setStatus(Status::Good);
        // The track is stored together with the score it belongs to. The call must report a new
        // best, which holds only if the store has no equal or higher one for this mission, so a
        // test that loops deletes the stored best between passes.
        EXPECT_TRUE(record.UpdateHighscore(best, &track));
        MissionLoader::setMission(mission);
        engine::GameObject* o = Make("Scenario");
        o->setTag(Scenario::TAG);
        EndedScenario* s = Add<EndedScenario>(o, [&](EndedScenario& e) {
            e.missionResult =
                Add<FixedResult>(Make("Result", o), [&](FixedResult& r) { r.result = result; });
            e.scenarioTimer = Add<ScenarioTimer>(o, [&](ScenarioTimer& t) { t.pause = true; });
            // The spawner gets a plane template, because the ghost needs a player's plane in the
            // scene and not just a stored track.
            e.playerSpawner = Add<PlayerSpawner>(Make("Spawner", o), [&](PlayerSpawner& p) {
                p.prefabs = {rt.CreateTemplateObject("Kestrel")->AddComponent<FakePlane>()};
            });
        });
        Frame();
        MissionGhost* ghost = MissionGhost::Find();
        EXPECT_NE(ghost, nullptr);
        // EXPECT_NE does not stop the function, hence the check before the call. An ASSERT cannot
        // be used here, since it returns without a value and this helper returns a pointer.
        if (ghost) ghost->MissionStarted();
        // The start is announced by hand and given a frame to take effect before the mission ends,
        // so the ghost counts as having flown.
        Frame();
        s->End(won);
        for (int i = 0; i < 200 && !statistics->shown(); ++i)
            Frame();
        return s;
    }

    // The name of each scene the builder was asked for, in order. Nothing is built for them, so
    // this list is how the tests see where a button led.
    std::vector<std::string> loaded;
    AchievementsController* achievements = nullptr;
    CampaignData* campaign = nullptr;
    MissionStatistics* statistics = nullptr;
    // Null until a Screen call that includes the dialog.
    NewPlaneDialog* dialog = nullptr;
    UIStatesController* states = nullptr;
    UIIndicator* medals = nullptr;
    MedalsStamp* stamp = nullptr;
    ScoresView* scoresView = nullptr;
};

TEST_F(StatisticsTest, AVictoryStoresTheResultAndShowsItsMedalsScoresAndHint) {
    Campaign(5);
    Screen();
    // The numbers run through the whole screen: 400 points less 50 lost is the total 350, stored
    // as the best because there was none. Great means two medals, so the hint quotes the 200 for
    // the third, and the default 83.4 s shows as 01:23.
    EndMission(1, true, Won(Status::Great, 400, 50, 200));
    EXPECT_EQ(statistics->title->text(), "VICTORY");
    EXPECT_EQ(statistics->type->state, 1);
    EXPECT_EQ(Record(1).status(), Status::Great);
    EXPECT_EQ(Record(1).highscore(), 350);
    EXPECT_EQ(Record(2).status(), Status::Open) << "winning opens the next mission";
    EXPECT_EQ(medals->state, 0) << "the medals stamp in after the screen appears";
    EXPECT_EQ(stamp->target, 2);
    EXPECT_EQ(Value(statistics->scores.playersScore), "00400");
    EXPECT_EQ(Value(statistics->scores.allysLosses), "00050");
    EXPECT_EQ(Value(statistics->scores.totalScore), "00350");
    EXPECT_EQ(statistics->scores.infoLabel->text(), "[Needs 200 for three medals]");
    EXPECT_EQ(scoresView->playerScoreLabel->text(), "350");
    EXPECT_EQ(scoresView->bestScoreLabel->text(), "350");
    EXPECT_EQ(statistics->timeLabel->text(), "01:23");
    EXPECT_FALSE(statistics->nextButton->disable());
    EXPECT_TRUE(statistics->show()) << "no plane to offer: the screen at once";
    EXPECT_EQ(Names(*states).back(), "Statistics");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the game is frozen behind it";

    // The click sets the mission number at once, but the scene changes only at the end of a frame,
    // so `loaded` and the time scale are checked after Frame.
    statistics->nextButton->OnClicked();
    EXPECT_EQ(MissionLoader::mission(), 2);
    Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{"Campaign"});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "leaving the scene disabled the screen";
}

TEST_F(StatisticsTest, AVictoryOffersTheMedalsAndTheSummedBestScoresToTheLeaderboards) {
    engine::GameObject* c = &achievements->gameObject();
    auto* medalsBoard = Add<MedalsLeaderboard>(
        Make("Medals", c), [](MedalsLeaderboard& l) { l.id = "game.skyreel.medals"; });
    auto* scoresBoard = Add<HighscoresLeaderboard>(
        Make("Scores", c), [](HighscoresLeaderboard& l) { l.id = "game.skyreel.highscore"; });
    achievements->leaderboards = {medalsBoard, scoresBoard};
    int reports = 0;
    // The casts give both entries one type; a braced list of two different pointer types would not
    // compile in a range-for. The pair of nullptr and 90 is the key by which the handlers are
    // removed at the end.
    for (Leaderboard* l :
         {static_cast<Leaderboard*>(medalsBoard), static_cast<Leaderboard*>(scoresBoard)})
        l->onScoreUpdated.Subscribe(nullptr, 90, [&](Leaderboard&) { ++reports; });
    Campaign(5);
    Record(0).setStatus(Status::Good);
    Record(0).UpdateHighscore(120);
    Screen();
    EndMission(1, true, Won(Status::Great, 400, 50, 200));
    EXPECT_EQ(medalsBoard->score(), 3) << "one medal before, two won";
    EXPECT_EQ(scoresBoard->score(), 120 + 350);
    EXPECT_EQ(reports, 2);

    // A defeat offers nothing; a poorer victory is offered and kept out.
    medalsBoard->setScore(10);
    // Setting the medal score directly has reported nothing, as the count is still 2 after the
    // defeat. The old screen and its states controller are removed before each new one, so the
    // next mission's end finds the new screen by its tag.
    rt.DestroyImmediate(&statistics->gameObject());
    rt.DestroyImmediate(&states->gameObject());
    Screen();
    EndMission(2, false, Won(Status::Done, 0, 0, 0));
    EXPECT_EQ(reports, 2);
    rt.DestroyImmediate(&statistics->gameObject());
    rt.DestroyImmediate(&states->gameObject());
    Screen();
    // A Done win earns no medal, so the count stays at 3, under the stored 10, and is kept out.
    // Its 10 points lift the sum from 470 to 480, which gives the one extra report.
    EndMission(2, true, Won(Status::Done, 10, 0, 200));
    EXPECT_EQ(medalsBoard->score(), 10) << "a stored best stays";
    EXPECT_EQ(scoresBoard->score(), 120 + 350 + 10);
    EXPECT_EQ(reports, 3) << "only the higher sum was reported";
    // The handlers hold a reference to the local `reports`, while the boards live on until the
    // fixture is torn down, so they are removed before the test returns.
    for (Leaderboard* l :
         {static_cast<Leaderboard*>(medalsBoard), static_cast<Leaderboard*>(scoresBoard)})
        l->onScoreUpdated.Unsubscribe(nullptr, 90);
}

TEST_F(StatisticsTest, HintNamesTheNextMedalOnlyFromOneMedalUp) {
    struct Case {
        Status status;
        bool newBest;
        const char* hint;
    } cases[] = {{Status::Awesome, true, "[New Highscore]"},
                 {Status::Awesome, false, ""},
                 {Status::Great, false, "[Needs 200 for three medals]"},
                 {Status::Good, true, "[Needs 200 for two medals]"},
                 // A win without a medal, and the tutorial's Close: no talk of "three medals".
                 {Status::Done, true, ""},
                 {Status::Close, false, ""}};
    // Each result has 300 points and 200 required, so only the status and the new-best flag tell
    // the cases apart. The flag matters only at Awesome, where no further medal is left to name.
    for (const Case& c : cases)
        EXPECT_EQ(MissionStatistics::Hint({c.status, 300, 0, 300, 200}, c.newBest), c.hint)
            << static_cast<int>(c.status);
}

TEST_F(StatisticsTest, TheTutorialsWinStoresNoStatusShowsNoHintAndOpensTheNext) {
    Campaign(5);
    Record(0).Open();
    Screen();
    EndMission(0, true, Result{}); // the tutorial's result: status Close, no score
    EXPECT_EQ(statistics->title->text(), "VICTORY");
    // The result's status is Close. Stored as it stands, it would shut a mission the player has
    // just won.
    EXPECT_EQ(Record(0).status(), Status::Open);
    EXPECT_EQ(statistics->scores.infoLabel->text(), "");
    EXPECT_EQ(stamp->target, 0);
    EXPECT_EQ(Record(1).status(), Status::Open);
    EXPECT_FALSE(statistics->nextButton->disable());
}

TEST_F(StatisticsTest, ADefeatChangesNothingStoredAndNextFollowsTheNextMission) {
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore);
        Campaign(5);
        Record(2).setStatus(Status::Good);
        Record(2).setHighscore(120);
        if (openedBefore) Record(3).Open();
        Screen();
        // The result is deliberately a splendid one, Awesome with 900 points: if a defeat let any
        // of it through, the Good and the 120 stored above would change.
        EndMission(2, false, Won(Status::Awesome, 900, 0, 0));
        EXPECT_EQ(statistics->title->text(), "DEFEAT");
        EXPECT_EQ(statistics->type->state, 0);
        EXPECT_EQ(Record(2).status(), Status::Good);
        EXPECT_EQ(Record(2).highscore(), 120);
        EXPECT_EQ(scoresView->bestScoreLabel->text(), "120");
        // Next is enabled by the state of the following mission, not by the outcome: after a
        // defeat it works only if Record(3) was already open.
        EXPECT_EQ(statistics->nextButton->disable(), !openedBefore);
        EXPECT_EQ(Record(3).status(), openedBefore ? Status::Open : Status::Close);
        rt.DestroyImmediate(&campaign->gameObject());
        rt.DestroyImmediate(&statistics->gameObject());
        rt.DestroyImmediate(&dialog->gameObject());
        rt.DestroyImmediate(&states->gameObject());
        rt.DestroyImmediate(Scenario::Find() ? &Scenario::Find()->gameObject() : nullptr);
        // The values live in the store, which outlasts the destroyed campaign. Left there, this
        // pass's status and best would be read by the next pass's records.
        store().DeleteKey("Status[Mission4]");
        store().DeleteKey("Status[Mission3]");
        store().DeleteKey("BestScore[Mission3]");
    }
}

TEST_F(StatisticsTest, AReplayWithFewerPointsKeepsTheBetterStatusAndBest) {
    Campaign(5);
    Record(1).setStatus(Status::Awesome);
    Record(1).setHighscore(500);
    Screen();
    // This run is worse on both counts, Good against Awesome and 150 against 500, so neither
    // stored value may move, while the stamps still go by the run itself.
    EndMission(1, true, Won(Status::Good, 150, 0, 100));
    EXPECT_EQ(Record(1).status(), Status::Awesome);
    EXPECT_EQ(Record(1).highscore(), 500);
    EXPECT_EQ(stamp->target, 1) << "the medals of this run";
    EXPECT_EQ(scoresView->bestScoreLabel->text(), "500");
}

TEST_F(StatisticsTest, AMissionNumberWithoutARecordStoresNothingAndHasNoNext) {
    struct Case {
        const char* name;
        int mission;
        bool campaign;
    } cases[] = {{"past the list", 17, true}, {"negative", -3, true}, {"no campaign", 1, false}};
    // The roots are static, so they are kept here and put back after the loop. The loop uses only
    // EXPECT checks, so a failure in it still reaches the line that restores them.
    const auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({}); // no shipped campaign to fall back on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.campaign) Campaign(3);
        Screen(false);
        EndMission(c.mission, true, Won(Status::Awesome, 900, 0, 0));
        EXPECT_TRUE(statistics->shown());
        EXPECT_EQ(statistics->record(), nullptr);
        EXPECT_EQ(statistics->title->text(), "VICTORY");
        EXPECT_TRUE(statistics->nextButton->disable());
        EXPECT_TRUE(statistics->show()) << "the screen shows all the same";
        if (c.campaign) {
            // Mission 17 and mission -3 both lie outside the three records, 0 to 2. Checking all
            // of them shows that the 900 points did not land on a neighbour either.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Record(i).highscore(), 0);
        }
        if (c.campaign) rt.DestroyImmediate(&campaign->gameObject());
        rt.DestroyImmediate(&statistics->gameObject());
        rt.DestroyImmediate(&states->gameObject());
        rt.DestroyImmediate(&Scenario::Find()->gameObject());
    }
    engine::Resources::SetRoots(roots);
}

TEST_F(StatisticsTest, TheGhostsLineSaysByHowMuchTheRunBeatOrMissedIt) {
    struct Case {
        const char* name;
        bool won;
        int total;
        const char* line;
    } cases[] = {
        {"a better victory", true, 350, "Beat the ghost by 50"},
        {"a poorer victory", true, 260, "Missed the ghost by 40"},
        {"an equal victory", true, 300, "Level with the ghost"},
        {"a defeat (no points yet)", false, 900, "Missed the ghost by 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign(3);
        Screen();
        // The ghost's 300 is measured against the run's total: 350 beats it by 50 and 260 misses
        // by 40. A defeat counts as 0 whatever the result says, so its 900 still misses by the
        // full 300.
        EndMissionWithGhost(1, 300, c.won, Won(Status::Good, c.total, 0, 100));
        EXPECT_EQ(statistics->ghostLabel->text(), c.line);
        // The best rose (or not) after the ghost had flown; the ghost's score is its own run's.
        EXPECT_EQ(Record(1).highscore(), c.won ? std::max(300, c.total) : 300);
        rt.DestroyImmediate(&campaign->gameObject());
        rt.DestroyImmediate(&statistics->gameObject());
        rt.DestroyImmediate(&dialog->gameObject());
        rt.DestroyImmediate(&states->gameObject());
        rt.DestroyImmediate(&Scenario::Find()->gameObject());
        rt.DestroyImmediate(rt.Find("Loader"));
        // Without this the next pass could not store its ghost: after a best of 350, the helper's
        // 300 would be no new best and its check would fail.
        store().DeleteKey("BestScore[Mission2]");
        store().DeleteKey("Ghost[Mission2]");
    }
}

TEST_F(StatisticsTest, WithoutAGhostFlyingThereIsNoGhostLine) {
    Campaign(3);
    // The helper still finds a ghost object, but with ghosts turned off it does not fly. The line
    // stays empty even though a best of 300 was stored and then beaten by 350.
    MissionGhost::setEnabled(false);
    Screen();
    EndMissionWithGhost(1, 300, true, Won(Status::Good, 350, 0, 100));
    EXPECT_EQ(statistics->ghostLabel->text(), "");
    EXPECT_EQ(Record(1).highscore(), 350);
}

TEST_F(StatisticsTest, GhostTextTakesScoresFarApart) {
    // The run's score comes first, the ghost's second. The gap between the largest and smallest
    // int is 4294967295, which does not fit an int, so the difference has to be taken in a wider
    // type. The smallest int is written as a subtraction because 2147483648 is not an int literal.
    EXPECT_EQ(MissionStatistics::GhostText(2147483647, -2147483647 - 1),
              "Beat the ghost by 4294967295");
    EXPECT_EQ(MissionStatistics::GhostText(0, 2147483647), "Missed the ghost by 2147483647");
}

TEST_F(StatisticsTest, MedalsThatPayForTwoPlanesOfferTheDearerOneOnce) {
    Campaign(5);
    Planes();
    for (int i = 0; i < 3; ++i)
        Record(i).setStatus(Status::Great); // 6 medals; this win brings 10
    Screen();
    EndMission(3, true, Won(Status::Awesome, 900, 0, 0));
    EXPECT_EQ(Player::medalCount(), 9);
    // 9 medals cover Magpie (4), not Bulldog (10): the Magpie is offered.
    ASSERT_TRUE(dialog->show());
    EXPECT_FALSE(statistics->show()) << "the dialog comes first";
    EXPECT_EQ(dialog->title->text(), "Magpie");
    // State 1 marks the plane as already offered. It is set by the time the dialog is up, before
    // the player answers.
    EXPECT_EQ(AirplaneData::GetPlaneState(1), 1);
    dialog->selectButton->OnClicked();
    EXPECT_EQ(Player::planeType(), 1);
    EXPECT_TRUE(statistics->show());
    EXPECT_FALSE(dialog->show());
}

TEST_F(StatisticsTest, TwoPlanesAtOnceOfferTheHigherNowAndTheLowerLater) {
    Campaign(6);
    Planes();
    for (int i = 0; i < 3; ++i)
        Record(i).setStatus(Status::Awesome); // 9 medals; this win makes 12
    Screen();
    // Twelve medals cover both the Magpie at 4 and the Bulldog at 10, and only the dearer one is
    // offered at this mission's end.
    EndMission(3, true, Won(Status::Awesome, 900, 0, 0));
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ(dialog->title->text(), "Bulldog");
    dialog->cancelButton->OnClicked();
    EXPECT_EQ(Player::planeType(), 0) << "declined";
    EXPECT_EQ(AirplaneData::GetPlaneState(2), 1) << "offered once, whatever the answer";
    // The Magpie is still at 0, not yet offered, and this is what brings its dialog up at the next
    // mission's end.
    EXPECT_EQ(AirplaneData::GetPlaneState(1), 0);
    EXPECT_TRUE(statistics->show());

    // The next mission's end offers the Magpie, and after that nothing.
    const int offers[] = {1, -1};
    // Campaign and planes stay as they are from pass to pass, and only the screens and the
    // scenario are renewed. The first pass finds the Magpie unoffered; by the second both planes
    // are at 1, so -1 stands for no offer.
    for (int expected : offers) {
        SCOPED_TRACE(expected);
        rt.DestroyImmediate(&statistics->gameObject());
        rt.DestroyImmediate(&dialog->gameObject());
        rt.DestroyImmediate(&states->gameObject());
        rt.DestroyImmediate(&Scenario::Find()->gameObject());
        Screen();
        EndMission(4, true, Won(Status::Good, 100, 0, 100));
        if (expected < 0) {
            EXPECT_FALSE(dialog->show());
            EXPECT_TRUE(statistics->show());
            continue;
        }
        ASSERT_TRUE(dialog->show());
        EXPECT_EQ(dialog->title->text(), "Magpie");
        dialog->selectButton->OnClicked();
        EXPECT_EQ(Player::planeType(), 1);
    }
}

TEST_F(StatisticsTest, ThePlaneFlownNowOrAMissingDialogGoesStraightToTheScreen) {
    for (bool flownNow : {true, false}) {
        SCOPED_TRACE(flownNow);
        Campaign(5);
        Planes();
        Record(0).setStatus(Status::Awesome); // 3 + 1 = 4: the Magpie
        // The first pass leaves the Magpie marked as offered, so the mark is taken back; otherwise
        // the second pass would have no offer to skip.
        AirplaneData::SetPlaneState(1, 0);
        Player::setPlaneType(flownNow ? 1 : 0);
        // The two reasons to skip the dialog are tried one at a time: in the first pass it exists
        // but the Magpie is already flown, in the second another plane is flown but no dialog
        // exists.
        Screen(/*withDialog=*/flownNow);
        EndMission(1, true, Won(Status::Good, 100, 0, 100));
        EXPECT_EQ(AirplaneData::GetPlaneState(1), 1);
        EXPECT_TRUE(statistics->show()) << "no dialog to wait for";
        EXPECT_EQ(Player::planeType(), flownNow ? 1 : 0);
        if (dialog) {
            EXPECT_FALSE(dialog->show());
        }
        rt.DestroyImmediate(&campaign->gameObject());
        rt.DestroyImmediate(&statistics->gameObject());
        if (dialog) rt.DestroyImmediate(&dialog->gameObject());
        // Screen(false) does not touch this pointer, so it is cleared here; the checks for a
        // dialog in the next pass would otherwise follow it to a destroyed object.
        dialog = nullptr;
        rt.DestroyImmediate(&states->gameObject());
        rt.DestroyImmediate(&Scenario::Find()->gameObject());
        // With mission 2 still stored as Good, the second pass would have its four medals before
        // the win instead of reaching them by it.
        for (int i = 0; i < 5; ++i)
            store().DeleteKey("Status[Mission" + std::to_string(i + 1) + "]");
    }
}

TEST_F(StatisticsTest, MedalsStampInAQuarterSecondApartWithTheChime) {
    Campaign(5);
    Screen();
    engine::GameObject* s = Make("Sound");
    auto* sound = Add<SoundManager>(s, [&](SoundManager& m) {
        m.audioSource = s->AddComponent<engine::AudioSource>();
        m.infoSound = std::make_shared<engine::AudioClip>();
    });
    (void)sound;
    EndMission(1, true, Won(Status::Awesome, 900, 0, 0));
    ASSERT_TRUE(statistics->show());
    ASSERT_TRUE(stamp->isPlaying);
    EXPECT_EQ(medals->state, 0);
    // Starts are counted from this point, so any sound played before the stamping is left out of
    // the three.
    const uint64_t chimes = audio().starts();
    std::vector<int> seen;
    // The game is frozen at time scale 0 here, so the stamps can move only on unscaled time. At a
    // quarter second apart, three medals fit well within these 60 frames.
    for (int i = 0; i < 60; ++i) { // a second at 60 frames a second, on the real clock
        Frame();
        // Only changes are noted, so `seen` lists the steps themselves: a skipped medal or a step
        // back would show up in it.
        if (seen.empty() || seen.back() != medals->state) seen.push_back(medals->state);
        if (i == 16) { // 0.283 s: the first medal has just landed
            EXPECT_EQ(medals->state, 1);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(audio().starts() - chimes, 3u) << "one chime a medal";
    EXPECT_FALSE(stamp->isPlaying);
    for (auto& e : stamp->stamps)
        EXPECT_FLOAT_EQ(e->scale().x, 1) << "every stamp landed at its own size";
}

TEST_F(StatisticsTest, BackKeyAndTheMissionsButtonLeadToTheCampaignScreenReplayReloads) {
    enum How { Escape, PadBack, Missions, Replay };
    struct Case {
        const char* name;
        How how;
        const char* scene;
        bool campaignScreen;
    } cases[] = {{"back key", Escape, "MainMenu", true},
                 {"controller's Back", PadBack, "MainMenu", true},
                 {"missions", Missions, "MainMenu", true},
                 {"replay", Replay, "Campaign", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.LoadFirstScene("Campaign");
        Frame();
        // Loading the first scene is itself recorded, so the list is emptied before the way out is
        // tried.
        loaded.clear();
        // The ways to the menu set this key to 1. Left over from an earlier pass, it would make
        // the replay case appear to ask for the campaign screen.
        store().DeleteKey(Game::SHOW_CAMPAIGN_KEY);
        Campaign(5);
        Screen();
        EndMission(1, true, Won(Status::Good, 100, 0, 100));
        ASSERT_TRUE(statistics->show());
        switch (c.how) {
        case Escape:
            BackKey();
            break;
        case PadBack:
            // Press and release get a frame each, as in BackKey, so that the screen sees the
            // button go down before it comes up.
            Pad(engine::PadButton::Back, true);
            Frame();
            Pad(engine::PadButton::Back, false);
            Frame();
            break;
        case Missions:
            statistics->missionsButton->OnClicked();
            Frame();
            break;
        case Replay:
            statistics->replayButton->OnClicked();
            Frame();
            break;
        }
        // An ASSERT, because the next line reads loaded[0]; it also catches a way out that asks
        // for two scenes.
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0], c.scene);
        EXPECT_EQ(store().GetInt(Game::SHOW_CAMPAIGN_KEY, 0), c.campaignScreen ? 1 : 0);
    }
}

TEST(ScoresPanel, ScoresArePaddedToNumbersPlusOneDigits) {
    MissionStatistics::UIScoresPanel panel;
    // The default pads to five digits, so 350 becomes 00350. The width is a minimum: 123456 has
    // six digits and is shown whole.
    const std::pair<int, const char*> cases[] = {{0, "00000"},     {5, "00005"},
                                                 {350, "00350"},   {9999, "09999"},
                                                 {12345, "12345"}, {123456, "123456"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(panel.ScoreToString(value), text) << value;
    // With 0 the width is one digit, so a 7 gets no zeros in front.
    panel.numbers = 0;
    EXPECT_EQ(panel.ScoreToString(7), "7");
}

class ScoreWidgetsTest : public ScreensFixture {};

TEST_F(ScoreWidgetsTest, ObjectiveLinesTakeTheirColourAndIgnoreIndexesPastTheEnd) {
    engine::GameObject* o = Make("Objectives");
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, teal{0.2f, 0.5f, 0.5f, 1};
    auto* panel = Add<ObjectivesPanel>(o, [&](ObjectivesPanel& p) {
        p.objectiveLabels = {Label("A", o), Label("B", o)};
        p.defaultColor = grey;
        p.completedColor = teal;
    });
    panel->SetObjective(0, "Down the airship", true);
    panel->SetObjective(1, "Save the convoy", false);
    // Two labels make 0 and 1 the only valid indexes. Both the one just past the end and a
    // negative one must be ignored without touching memory outside the list.
    panel->SetObjective(2, "Ignored", true);
    panel->SetObjective(-1, "Ignored", true);
    EXPECT_EQ(panel->objectiveLabels[0]->text(), "Down the airship");
    EXPECT_EQ(panel->objectiveLabels[0]->color().g, teal.g);
    EXPECT_EQ(panel->objectiveLabels[1]->color().g, grey.g);
    // Called with the index alone, it clears the line: the text defaults to empty.
    panel->SetObjective(0);
    EXPECT_EQ(panel->objectiveLabels[0]->text(), "");
    EXPECT_EQ(panel->objectiveLabels[0]->color().g, grey.g);

    engine::GameObject* s = Make("Scores");
    auto* view = Add<ScoresView>(s, [&](ScoresView& v) {
        v.playerScoreLabel = Label("Player", s);
        v.bestScoreLabel = Label("Best", s);
    });
    // The player's score comes first, then the best. These labels show plain numbers, with none of
    // the zeros that the score panel adds.
    view->SetScores(350, 1200);
    EXPECT_EQ(view->playerScoreLabel->text(), "350");
    EXPECT_EQ(view->bestScoreLabel->text(), "1200");
}

} // namespace
