/*
 * Turns the end of a mission into stored results and a filled-in screen. Show writes the record
 * first and then reads back from it the best score and whether the next mission is open, so its
 * order matters. It ends in OfferNewPlane, where each path leads to ShowStatistics, either at once
 * or after the plane dialog closes. The pause set by Show lasts until OnDisable, and the buttons
 * only start the loading of another scene or mission.
 */
#include "screens/MissionStatistics.h"

#include "achievements/HighscoresLeaderboard.h"
#include "achievements/MedalsLeaderboard.h"
#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "missions/CampaignData.h"
#include "missions/MissionGhost.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "screens/NewPlaneDialog.h"
#include "screens/ScreenStates.h"

void MissionStatistics::UIScoresPanel::Reflect(engine::StructReflector<UIScoresPanel>& r) {
    SKY_FIELD(numbers);
    SKY_FIELD(playersScore);
    SKY_FIELD(allysLosses);
    SKY_FIELD(totalScore);
    SKY_FIELD(infoLabel);
}

SKY_REFLECT(MissionStatistics) {
    SKY_FIELD(title).Required("says VICTORY or DEFEAT");
    // "type" names a component's class in scene data, so the indicator is given under
    // "typeIndicator".
    r.Field("typeIndicator", &MissionStatistics::type);
    SKY_FIELD(medals);
    SKY_FIELD(scores);
    SKY_FIELD(missionsButton);
    SKY_FIELD(replayButton);
    SKY_FIELD(nextButton);
    SKY_FIELD(scoresView);
    SKY_FIELD(timeLabel);
    SKY_FIELD(medalsStamp);
    SKY_FIELD(ghostLabel);
}

std::string MissionStatistics::UIScoresPanel::ScoreToString(int value) const {
    std::string zeros;
    // A double, so that a large numbers setting cannot overflow an integer here.
    double power = 1;
    for (int p = 1; p <= numbers; ++p)
        power *= 10;
    for (int p = numbers; p >= 1; --p, power /= 10) {
        // Adds one zero for each power of ten above the value. With numbers 4, 350 is below 10000
        // and 1000 but not 100, giving two zeros; 0 gets four zeros and its own digit.
        if (static_cast<double>(value) >= power) break;
        zeros += "0";
    }
    return zeros + std::to_string(value);
}

void MissionStatistics::UIScoresPanel::Init(int player, int losses, int total,
                                            const std::string& info) {
    if (UIParamField* f = playersScore.get()) f->setValue(ScoreToString(player));
    if (UIParamField* f = allysLosses.get()) f->setValue(ScoreToString(losses));
    if (UIParamField* f = totalScore.get()) f->setValue(ScoreToString(total));
    if (UIText* l = infoLabel.get()) l->setText(info);
}

std::string MissionStatistics::GhostText(int score, int ghostScore) {
    // In 64 bits: two scores far apart (a hand-edited save) must not overflow the difference.
    const long long by = static_cast<long long>(score) - ghostScore;
    if (by == 0) return LEVEL_WITH_GHOST;
    std::string text = by > 0 ? BEAT_GHOST_FORMAT : MISSED_GHOST_FORMAT;
    // The wording carries the sign, so the number is written without it: 1200 against 1500 reads
    // "Missed the ghost by 300". The format must contain "{0}", since replace throws when find has
    // found nothing.
    text.replace(text.find("{0}"), 3, std::to_string(by > 0 ? by : -by));
    return text;
}

std::string MissionStatistics::NeedsText(int score, const char* medalWord) {
    std::string text = NEEDS_FORMAT;
    // Both placeholders must stay in NEEDS_FORMAT, for the same reason as in GhostText.
    text.replace(text.find("{0}"), 3, std::to_string(score));
    text.replace(text.find("{1}"), 3, medalWord);
    return text;
}

std::string MissionStatistics::Hint(const MissionResult::Result& result, bool newHighscore) {
    using Status = MissionData::Status;
    switch (result.status) {
    case Status::Awesome:
        return newHighscore ? NEW_HIGHSCORE : "";
    case Status::Great:
        return NeedsText(result.requiredScore, "three");
    case Status::Good:
        return NeedsText(result.requiredScore, "two");
    default:
        // No medal was won (or none can be): no talk of the next one.
        return "";
    }
}

void MissionStatistics::Start() {
    if (UIButton* b = replayButton.get())
        b->onClicked.Subscribe(this, &MissionStatistics::OnReplay);
    if (UIButton* b = missionsButton.get())
        b->onClicked.Subscribe(this, &MissionStatistics::OnMissions);
    if (UIButton* b = nextButton.get()) b->onClicked.Subscribe(this, &MissionStatistics::OnNext);
}

// Mirrors Start pair by pair, so a button that outlives this screen keeps no handler into it. A
// button subscribed there needs its line here too.
void MissionStatistics::OnDestroy() {
    if (UIButton* b = replayButton.get())
        b->onClicked.Unsubscribe(this, &MissionStatistics::OnReplay);
    if (UIButton* b = missionsButton.get())
        b->onClicked.Unsubscribe(this, &MissionStatistics::OnMissions);
    if (UIButton* b = nextButton.get()) b->onClicked.Unsubscribe(this, &MissionStatistics::OnNext);
}

void MissionStatistics::Show(MissionScenario& scenario) {
    shown_ = true;
    const bool won = scenario.missionCompleted();
    if (UIText* t = title.get()) t->setText(won ? VICTORY : DEFEAT);

    const CampaignData* campaign = CampaignData::Find();
    MissionData* record = campaign ? campaign->record(MissionLoader::mission()) : nullptr;
    record_ = record;

    int shownScore = 0;
    // The points so far stand for a defeat; a victory replaces them with the result's total below.
    if (const Player* player = Player::Find()) shownScore = player->score();
    if (won) {
        if (UIIndicator* t = type.get()) t->SetState(1);
        MissionResult* rule = scenario.missionResult.get();
        // Without a rule a default result is used, and it still goes through the record update,
        // the medals and the score lines.
        const MissionResult::Result result = rule ? rule->GetResult() : MissionResult::Result{};
        bool newHighscore = false;
        if (record) {
            // Must come before the test of next->open() below, because the stored status is what
            // opens the next mission.
            record->UpdateStatus(result.status);
            newHighscore = record->UpdateHighscore(result.totalScore);
        }
        if (UIIndicator* m = medals.get())
            m->SetState(MissionData::GetMedalCountFromStatus(result.status));
        scores.Init(result.playerScore, result.allyLosses, result.totalScore,
                    Hint(result, newHighscore));
        shownScore = result.totalScore;
        // Called after the record is updated, so the campaign's summed best scores can include
        // this run.
        ReportLeaderboards();
    } else {
        if (UIIndicator* t = type.get()) t->SetState(0);
    }
    if (ScoresView* v = scoresView.get())
        v->SetScores(shownScore, record ? record->highscore() : 0);
    if (UIText* t = ghostLabel.get()) {
        const MissionGhost* ghost = MissionGhost::Find();
        const std::optional<int> ghostScore = ghost ? ghost->ghostScore() : std::nullopt;
        // Tests whether a ghost score is present, not its value: a ghost that scored 0 still gets
        // its line. Setting an empty text clears the label when there is none.
        t->setText(ghostScore ? GhostText(shownScore, *ghostScore) : "");
    }
    if (UIText* t = timeLabel.get())
        if (const ScenarioTimer* timer = scenario.scenarioTimer.get()) t->setText(timer->text());

    MissionData* next = record ? record->nextMission.get() : nullptr;
    // A next mission that is not open is dropped here, so the disabled button and OnNext rest on
    // the same reference.
    next_ = next && next->open() ? next : nullptr;
    if (UIButton* b = nextButton.get()) b->setDisable(next_.get() == nullptr);

    // Runs after the record update because it looks for a plane by the player's medal count, which
    // this win may have raised.
    OfferNewPlane();
    Game::setPause(true);
}

void MissionStatistics::ReportLeaderboards() {
    // Each leaderboard keeps only a value above its stored best; the medal count already holds
    // this win's medals and any achievement they completed.
    if (MedalsLeaderboard* m = MedalsLeaderboard::Find())
        m->UpdateScoreIfNeed(Player::medalCount());
    if (HighscoresLeaderboard* h = HighscoresLeaderboard::Find())
        if (const CampaignData* c = CampaignData::Find()) h->UpdateScoreIfNeed(c->highscore());
}

void MissionStatistics::OfferNewPlane() {
    const AirplaneData* planes = AirplaneData::Find();
    const int plane = planes ? planes->FindPlaneWithState(Player::medalCount(), 0) : -1;
    // Covers both no plane found (-1) and plane 0, which is never offered.
    if (plane <= 0) return ShowStatistics();
    AirplaneData::SetPlaneState(plane, 1); // offered once, whatever the answer
    // The plane being flown has already been marked as offered by now, so it will not come up in a
    // later mission either.
    if (Player::planeType() == plane) return ShowStatistics();
    NewPlaneDialog* dialog = NewPlaneDialog::Show(plane);
    if (!dialog) return ShowStatistics(); // no dialog in the scene: the statistics at once
    // Kept for OnPlaneDialogClosed, which is told only whether the offer was accepted, not which
    // plane it was for. From here the statistics wait for that callback.
    offeredPlane_ = plane;
    dialog->onClosed.Subscribe(this, &MissionStatistics::OnPlaneDialogClosed);
}

void MissionStatistics::OnPlaneDialogClosed(NewPlaneDialog& dialog, bool selected) {
    // Each offer subscribes anew, so the handler is removed after one answer; otherwise a later
    // closing would call it twice.
    dialog.onClosed.Unsubscribe(this, &MissionStatistics::OnPlaneDialogClosed);
    if (selected && offeredPlane_ > 0) Player::setPlaneType(offeredPlane_);
    offeredPlane_ = -1;
    ShowStatistics();
}

void MissionStatistics::ShowStatistics() {
    ScreenStates::Show(*this, STATE);
}

void MissionStatistics::ViewDidAppear() {
    Statistics::ViewDidAppear();
    // Play takes its target from the indicator's current state, so Show sets the medals before it
    // brings the screen up.
    if (MedalsStamp* stamp = medalsStamp.get()) stamp->Play();
}

void MissionStatistics::OnDisable() {
    // Pairs with the setPause(true) at the end of Show. The button handlers do not lift the pause
    // themselves, so without this the next scene would start frozen.
    Game::setPause(false);
}

void MissionStatistics::OnBackKey() {
    Game::LoadCampaignScreen();
}

void MissionStatistics::OnMissions(UIButton*) {
    Game::LoadCampaignScreen();
}

void MissionStatistics::OnReplay(UIButton*) {
    Game::RestartLevel();
}

void MissionStatistics::OnNext(UIButton*) {
    // Empty when there is no record, no next mission or one not yet open; a click then does
    // nothing.
    if (MissionData* next = next_.get()) next->Load();
}
