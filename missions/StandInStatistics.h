// STAND-IN until the screens' statistics screen exists: at the mission's end it does what that
// screen does with the result (on a victory the record's status and best score are raised, which
// opens the next mission), freezes the game, and shows a plain card: VICTORY or DEFEAT, the
// score lines, and buttons back to the missions (Esc), to play again and to the next mission
// (Return). It offers no plane and reports to no leaderboard.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/MissionResult.h"
#include "missions/ScenarioStatistics.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <string>

class MissionData;

class StandInStatistics : public engine::Behaviour, public ScenarioStatistics {
    SKY_COMPONENT(StandInStatistics, engine::Behaviour)

public:
    engine::Ref<UIElement> card; // shown at the end
    engine::Ref<UIText> titleLabel;
    engine::Ref<UIText> scoreLabel;
    engine::Ref<UIButton> missionsButton;
    engine::Ref<UIButton> replayButton;
    engine::Ref<UIButton> nextButton;

    void Show(MissionScenario& scenario) override;
    bool shown() const { return shown_; }

    // The score lines of a won mission: the player's points, the losses, the total and the
    // hint toward the next medal (none at the best status).
    static std::string ScoreText(const MissionResult::Result& result, bool newHighscore);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnMissions(UIButton*);
    void OnReplay(UIButton*);
    void OnNext(UIButton*);

    engine::Ref<MissionData> next_;
    bool shown_ = false;
};
