// The statistics screen of a mission scene. At the mission's end it freezes the game, says
// VICTORY or DEFEAT and, on a victory, stores the record's new status (which opens the next
// mission) and best score, shows the medals won, the score lines and a hint toward the next
// medal, and reports to the leaderboards. Then it offers a plane the medals have just paid
// for, if any, once; then the screen itself: missions, replay, next (next the default).
//
//   Show(scenario)
//     record = the campaign's record of the stored mission number (none: nothing is stored,
//              next stays disabled, the screen still shows)
//     victory: type 1; status and best raised; medals; scores; hint; leaderboards
//     defeat:  type 0; record, medals and scores left as they are
//     next     enabled while the record's next mission is open, on a defeat too
//     a plane newly affordable and not yet offered (index > 0): marked offered; unless it is
//              the plane flown now, the new-plane dialog first (none in the scene: at once);
//              the state "Statistics" after it
//     time scale 0 (back to 1 when the screen is disabled, as the scene unloads)
//
// The ghost's line, while the best run's ghost flew beside this one: "Beat the ghost by N",
// "Missed the ghost by N" or "Level with the ghost", this run's score (the total of a victory,
// the points so far of a defeat) against the score the ghost's run stored.
//
// Hints: Awesome "[New Highscore]" when the best score rose, else none; Good "[Needs {0} for
// two medals]", Great "[Needs {0} for three medals]" with the score the next status needs; below
// Good (a mission won without a medal, or the tutorial) none.
#pragma once

#include "engine/core/Ref.h"
#include "missions/MissionData.h"
#include "missions/MissionResult.h"
#include "screens/MedalsStamp.h"
#include "screens/ScoresView.h"
#include "screens/Statistics.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIIndicator.h"
#include "ui/UIParamField.h"

#include <string>

class NewPlaneDialog;

class MissionStatistics : public Statistics {
    SKY_COMPONENT(MissionStatistics, Statistics)

public:
    static constexpr const char* STATE = "Statistics";
    static constexpr const char* VICTORY = "VICTORY";
    static constexpr const char* DEFEAT = "DEFEAT";
    static constexpr const char* NEW_HIGHSCORE = "[New Highscore]";
    static constexpr const char* NEEDS_FORMAT = "[Needs {0} for {1} medals]";
    static constexpr const char* BEAT_GHOST_FORMAT = "Beat the ghost by {0}";
    static constexpr const char* MISSED_GHOST_FORMAT = "Missed the ghost by {0}";
    static constexpr const char* LEVEL_WITH_GHOST = "Level with the ghost";

    // The three score lines and the hint of a won mission.
    struct UIScoresPanel {
        int numbers = 4; // scores are padded with zeros to numbers + 1 digits
        engine::Ref<UIParamField> playersScore;
        engine::Ref<UIParamField> allysLosses;
        engine::Ref<UIParamField> totalScore;
        engine::Ref<UIText> infoLabel;

        void Init(int player, int losses, int total, const std::string& info);
        // Zero-padded as the HUD's score line: with numbers 4, 350 reads "00350".
        std::string ScoreToString(int value) const;

        static void Reflect(engine::StructReflector<UIScoresPanel>& r);
    };

    engine::Ref<UIText> title;
    engine::Ref<UIIndicator> type;   // 0 defeat, 1 victory
    engine::Ref<UIIndicator> medals; // state = medals won
    UIScoresPanel scores;
    engine::Ref<UIButton> missionsButton;
    engine::Ref<UIButton> replayButton;
    engine::Ref<UIButton> nextButton;
    // Beside the result lines: this run's score with the best one, the mission's time, and the
    // medals stamped in one by one when the screen appears.
    engine::Ref<ScoresView> scoresView;
    engine::Ref<UIText> timeLabel;
    engine::Ref<MedalsStamp> medalsStamp;
    engine::Ref<UIText> ghostLabel; // empty when no ghost flew

    // The hint under the score lines for a won mission.
    static std::string Hint(const MissionResult::Result& result, bool newHighscore);
    static std::string NeedsText(int score, const char* medals);
    static std::string GhostText(int score, int ghostScore);

    void Show(MissionScenario& scenario) override;
    // Shows the state "Statistics" through the scene's states controller.
    void ShowStatistics();
    bool shown() const { return shown_; }
    // The record the screen stored into; none when the stored number names none.
    MissionData* record() const { return record_.get(); }

    void OnBackKey() override;
    void ViewDidAppear() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OfferNewPlane();
    void OnPlaneDialogClosed(NewPlaneDialog& dialog, bool selected);
    // The leaderboards take the medals and the campaign's summed best scores here.
    void ReportLeaderboards();
    void OnMissions(UIButton*);
    void OnReplay(UIButton*);
    void OnNext(UIButton*);

    engine::Ref<MissionData> record_;
    engine::Ref<MissionData> next_;
    int offeredPlane_ = -1;
    bool shown_ = false;
};
