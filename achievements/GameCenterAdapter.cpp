/*
 * Answers the controller's notifications by writing a line of text to the log. The two update
 * calls read the current value from the object they are given and fill it into a format through
 * Format; the others log fixed words.
 */
#include "achievements/GameCenterAdapter.h"

#include "achievements/Achievement.h"
#include "achievements/Leaderboard.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"

#include <charconv>

SKY_REFLECT(GameCenterAdapter) {}

// Works in one pass over the format, so a {1} inside an inserted id is copied as it stands and not
// expanded.
std::string GameCenterAdapter::Format(const std::string& format, const std::string& first,
                                      const std::string& second) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += first;
            // Together with the loop's own ++i this steps over all three characters of the
            // placeholder.
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string GameCenterAdapter::FloatText(float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale:
    // 0.25f gives 0.25. It adds no terminating zero, so the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void GameCenterAdapter::ShowAchievements() {
    engine::Log::Write("ShowAchievements");
}

void GameCenterAdapter::ShowHighscores() {
    engine::Log::Write("ShowHighscores");
}

void GameCenterAdapter::AchievementUpdated(Achievement& achievement) {
    engine::Log::Write(
        Format(ACHIEVEMENT_FORMAT, achievement.id, FloatText(achievement.progress())));
}

void GameCenterAdapter::LeaderboartUpdated(Leaderboard& leaderboard) {
    engine::Log::Write(
        Format(LEADERBOARD_FORMAT, leaderboard.id, std::to_string(leaderboard.score())));
}

void GameCenterAdapter::ResetAchievements() {
    engine::Log::Write("ResetAchievements");
}
