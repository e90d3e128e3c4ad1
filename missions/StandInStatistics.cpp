/*
 * Ends a mission on screen. Show settles the result once: it updates the campaign record on a
 * victory, fills the labels, picks the next mission and stops time. The buttons do nothing until
 * then, and OnDisable lets time run again.
 */
#include "missions/StandInStatistics.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "missions/CampaignData.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"

SKY_REFLECT(StandInStatistics) {
    SKY_FIELD(card).Required("the card that is shown at the end");
    SKY_FIELD(titleLabel);
    SKY_FIELD(scoreLabel);
    SKY_FIELD(missionsButton);
    SKY_FIELD(replayButton);
    SKY_FIELD(nextButton);
}

void StandInStatistics::Awake() {
    if (UIElement* c = card.get()) c->setShow(false);
}

void StandInStatistics::Start() {
    if (UIButton* b = missionsButton.get())
        b->onClicked.Subscribe(this, &StandInStatistics::OnMissions);
    if (UIButton* b = replayButton.get())
        b->onClicked.Subscribe(this, &StandInStatistics::OnReplay);
    if (UIButton* b = nextButton.get()) b->onClicked.Subscribe(this, &StandInStatistics::OnNext);
}

std::string StandInStatistics::ScoreText(const MissionResult::Result& r, bool newHighscore) {
    std::string text = "Score " + std::to_string(r.playerScore) + "   Losses " +
                       std::to_string(r.allyLosses) + "   Total " + std::to_string(r.totalScore);
    // The hint names the next medal. With thresholds 100 and 200, a score of 180 and losses of 30
    // make a total of 150 and the line "[Needs 200 for three medals]". A status below Good adds no
    // hint.
    if (r.status == MissionData::Status::Awesome) {
        if (newHighscore) text += "\n[New Highscore]";
    } else if (r.status >= MissionData::Status::Good) {
        text += "\n[Needs " + std::to_string(r.requiredScore) + " for " +
                (r.status == MissionData::Status::Good ? "two" : "three") + " medals]";
    }
    return text;
}

void StandInStatistics::Show(MissionScenario& scenario) {
    // A second call would evaluate the result and update the record again.
    if (shown_) return;
    shown_ = true;
    const bool won = scenario.missionCompleted();
    if (UIText* t = titleLabel.get()) t->setText(won ? "VICTORY" : "DEFEAT");
    const CampaignData* campaign = CampaignData::Find();
    MissionData* record = campaign ? campaign->record(MissionLoader::mission()) : nullptr;
    std::string score;
    if (won) {
        MissionResult* rule = scenario.missionResult.get();
        const MissionResult::Result result = rule ? rule->GetResult() : MissionResult::Result{};
        bool newHighscore = false;
        // Without a campaign or record the score is still shown, but nothing is stored and the
        // next button ends up disabled.
        if (record) {
            record->UpdateStatus(result.status);
            newHighscore = record->UpdateHighscore(result.totalScore);
        }
        score = ScoreText(result, newHighscore);
    }
    if (UIText* t = scoreLabel.get()) t->setText(score);
    MissionData* next = record ? record->nextMission.get() : nullptr;
    // Asked after UpdateStatus, because the status just stored can be what opens the next mission.
    // After a defeat it can still be open from before.
    next_ = next && next->open() ? next : nullptr;
    if (UIButton* b = nextButton.get()) b->setDisable(!next_.get());
    if (UIElement* c = card.get()) c->setShow(true);
    engine::Time::setTimeScale(0);
}

void StandInStatistics::OnDisable() {
    // The time scale is global and would outlast this screen, leaving what follows frozen.
    if (shown_) engine::Time::setTimeScale(1);
}

void StandInStatistics::OnMissions(UIButton*) {
    if (shown_) Game::LoadCampaignScreen();
}

void StandInStatistics::OnReplay(UIButton*) {
    if (shown_) Game::RestartLevel();
}

void StandInStatistics::OnNext(UIButton*) {
    if (MissionData* next = next_.get(); shown_ && next) next->Load();
}
