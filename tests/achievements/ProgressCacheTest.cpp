// The progress cache's two text tables: the format both ways, forgiving reads (damaged pieces
// skipped, the last duplicate winning), ids that would break the table refused, and numbers that
// read back under a locale with a decimal comma.
#include "achievements/ProgressCache.h"

#include "CommaLocale.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Achievements = ProgressCache::Achievements;
using Leaderboards = ProgressCache::Leaderboards;

class ProgressCacheTest : public RuntimeFixture {};

TEST_F(ProgressCacheTest, AnEmptyTableIsTheEmptyStringAndNoKeyReadsEmpty) {
    EXPECT_EQ(ProgressCache::AchievementsToString({}), "");
    EXPECT_TRUE(ProgressCache::ParseAchievements("").empty());
    EXPECT_TRUE(ProgressCache::LoadAchievements().empty());
    EXPECT_TRUE(ProgressCache::LoadLeaderboards().empty());
}

// An entry is id&value with a closing semicolon. Adding ace again changes 0.4 to 1 in its first
// place instead of appending, so the table holds one entry for an id.
TEST_F(ProgressCacheTest, AddingKeepsFirstInsertionOrderAndReplacesInPlace) {
    EXPECT_TRUE(ProgressCache::AddAchievement("game.skyreel.ace", 0.4));
    EXPECT_TRUE(ProgressCache::AddAchievement("game.skyreel.matinee", 0.125));
    EXPECT_TRUE(ProgressCache::AddAchievement("game.skyreel.ace", 1));
    EXPECT_EQ(store().GetString(ProgressCache::ACHIEVEMENTS_CACHE),
              "game.skyreel.ace&1;game.skyreel.matinee&0.125;");
    EXPECT_EQ(ProgressCache::LoadAchievements(),
              (Achievements{{"game.skyreel.ace", 1}, {"game.skyreel.matinee", 0.125}}));
    EXPECT_TRUE(ProgressCache::AddLeaderboards("game.skyreel.highscore", 16600));
    // In size this is one above 2 to the power 53, which a double cannot hold exactly, so scores
    // must stay integers on their way into the table.
    EXPECT_TRUE(ProgressCache::AddLeaderboards("big", -9007199254740993LL));
    EXPECT_EQ(store().GetString(ProgressCache::LEADERBOARDS_CACHE),
              "game.skyreel.highscore&16600;big&-9007199254740993;");
    ProgressCache::ClearAchievementsCache();
    ProgressCache::ClearLeaderboardsCache();
    ProgressCache::ClearLeaderboardsCache(); // nothing to clear: nothing happens
    EXPECT_FALSE(store().HasKey(ProgressCache::ACHIEVEMENTS_CACHE));
    EXPECT_FALSE(store().HasKey(ProgressCache::LEADERBOARDS_CACHE));
}

// Each piece stands or falls alone: b&2&3 has a separator too many, c&2.5 and e&3 with a trailing
// space are not whole integers, and 99999999999999999999 does not fit in 64 bits. The last piece
// needs no semicolon, so f&5 loads.
TEST_F(ProgressCacheTest, DamagedPiecesAreSkippedAndTheLastDuplicateWins) {
    const struct {
        const char* stored;
        Leaderboards loads;
    } cases[] = {
        {"a&1;b&2;", {{"a", 1}, {"b", 2}}},
        {"a&1;junk;b&2&3;", {{"a", 1}}},
        {"a&1;b&x;c&2.5;d&;e&3 ;&4;f&5", {{"a", 1}, {"f", 5}}},
        {"a&1;b&2;a&3;", {{"a", 3}, {"b", 2}}},
        {";;a&99999999999999999999;a&7;", {{"a", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ProgressCache::ParseLeaderboards(c.stored), c.loads);
    }
    // Fractions need a dot, so 0,5 is dropped, as are nan, inf and 1e999, which overflows a
    // double; 2e-1 is read as 0.2.
    EXPECT_EQ(ProgressCache::ParseAchievements("a&0.5;b&0,5;c&nan;d&inf;e&1e999;f&2e-1;"),
              (Achievements{{"a", 0.5}, {"f", 0.2}}));
}

// An ampersand or semicolon inside an id would split the entry at the wrong place on reading, and
// an empty id gives a piece the parser skips. A refusal returns false and writes no key.
TEST_F(ProgressCacheTest, IdsThatWouldBreakTheTableAreRefused) {
    for (const char* id : {"", "a;b", "a&b", ";", "&"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ProgressCache::AddAchievement(id, 0.5));
        EXPECT_FALSE(ProgressCache::AddLeaderboards(id, 5));
    }
    EXPECT_FALSE(store().HasKey(ProgressCache::ACHIEVEMENTS_CACHE));
    EXPECT_FALSE(store().HasKey(ProgressCache::LEADERBOARDS_CACHE));
}

TEST_F(ProgressCacheTest, ATableWrittenUnderACommaLocaleReadsBackUnderAnyLocale) {
    const Achievements table{{"a", 0.1}, {"b", 2.0 / 3.0}, {"c", 1e-7}, {"d", 1}};
    std::string written;
    {
        // The comma locale lasts for this block, so the same text is read once under it and once
        // after the old locales are back.
        CommaLocale comma;
        // This holds only where localedef can build the locale; without it printf and strtod would
        // not be put to the test.
        EXPECT_TRUE(comma.cLibrary());
        written = ProgressCache::AchievementsToString(table);
        EXPECT_EQ(ProgressCache::ParseAchievements(written), table) << "read under the comma";
    }
    EXPECT_EQ(written, "a&0.1;b&0.6666666666666666;c&1e-07;d&1;");
    EXPECT_EQ(ProgressCache::ParseAchievements(written), table) << "read under the C locale";
}

} // namespace
