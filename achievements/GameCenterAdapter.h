// The social-service adapter of this game: there is no service to report to, so each report is
// one line of the game's log, and these are the only lines the game writes there:
//
//   Achievement <game.skyreel.ace> updated : 0.4
//   Leaderboart <game.skyreel.medals> updated : 12
//   ShowAchievements / ShowHighscores / ResetAchievements
//
// ("Leaderboart" as the service's tools expect it.) Numbers are written the same in every locale:
// a point for decimals, the shortest text that reads back as the same float.
#pragma once

#include "achievements/AchievementsControllerListener.h"

#include <string>

class GameCenterAdapter : public AchievementsControllerListener {
    SKY_COMPONENT(GameCenterAdapter, AchievementsControllerListener)

public:
    static constexpr const char* ACHIEVEMENT_FORMAT = "Achievement <{0}> updated : {1}";
    static constexpr const char* LEADERBOARD_FORMAT = "Leaderboart <{0}> updated : {1}";

    void ShowAchievements() override;
    void ShowHighscores() override;
    void AchievementUpdated(Achievement& achievement) override;
    void LeaderboartUpdated(Leaderboard& leaderboard) override;
    void ResetAchievements() override;

    // The format with "{0}" and "{1}" replaced.
    static std::string Format(const std::string& format, const std::string& first,
                              const std::string& second);
    // The shortest decimal text that reads back as `value`, with a point whatever the locale.
    static std::string FloatText(float value);
};
