// Achievement progress and leaderboard scores that a social service could not take yet, kept in
// the store as two text tables for an adapter that reports later (the logging adapter of this
// game needs none, so nothing fills them yet). The format, the same under both keys:
//
//   id1&value1;id2&value2;        entries in the order their ids were first added
//   ""                            the empty table
//
// Progress is a double, scores a signed 64-bit integer, both written the same in every locale
// (a point for decimals; a double as the shortest text that reads back to it), so a table
// written under one locale reads back under any other. Reading is forgiving: a piece that is
// not "id&number" is skipped, and of two entries with one id the last one's value wins (at the
// first one's place), so a damaged table loses only its damaged entries.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ProgressCache {
public:
    ProgressCache() = delete;

    static constexpr const char* ACHIEVEMENTS_CACHE = "AchievementsCache";
    static constexpr const char* LEADERBOARDS_CACHE = "LeaderboardsCache";
    static constexpr char ELEMENT_SEPARATOR = ';';
    static constexpr char VALUE_SEPARATOR = '&';

    // Tables in enumeration order (the order of first insertion).
    using Achievements = std::vector<std::pair<std::string, double>>;
    using Leaderboards = std::vector<std::pair<std::string, int64_t>>;

    static Achievements LoadAchievements();
    static Leaderboards LoadLeaderboards();
    // Sets the id's value (in place when present, else at the end) and stores the whole table.
    // An id that is empty or holds a separator would break the table: it is refused (false).
    static bool AddAchievement(const std::string& id, double value);
    static bool AddLeaderboards(const std::string& id, int64_t value);
    static void ClearAchievementsCache();
    static void ClearLeaderboardsCache();

    static Achievements ParseAchievements(const std::string& data);
    static std::string AchievementsToString(const Achievements& table);
    static Leaderboards ParseLeaderboards(const std::string& data);
    static std::string LeaderboardsToString(const Leaderboards& table);

    // Not empty and free of both separators.
    static bool IsValidId(const std::string& id);
};
