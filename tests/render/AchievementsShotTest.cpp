// The achievements screen drawn by the real executable in an offscreen window, over a save that
// holds some progress: a screenshot kept for people to look at, and probes where the screen
// puts a completed card's brass badge, title and tick, an unfinished card's dull badge, its
// percentage and its part-filled bar. The screen is opened as a player opens it: the main
// menu's achievements button, by its key; and a card's dialog, opened by the card's key.
#include "engine/render/Texture.h"
#include "engine/store/SqliteStore.h"
#include "support/GameRunner.h"
#include "support/TempFolder.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Color;

// The picture's pixel at UI point (x, y): one unit per pixel, origin at the centre, y up.
Color At(const engine::Texture& t, int x, int y) {
    return t.GetPixel(x + t.width() / 2, y + t.height() / 2);
}

template <class F>
int Count(const engine::Texture& t, int x0, int x1, int y0, int y1, F&& pass) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pass(At(t, x, y))) ++n;
    return n;
}

bool Ink(const Color& c) {
    return c.r < 0.4f && c.g < 0.33f && c.b < 0.25f;
}
bool Brass(const Color& c) {
    return c.r > 0.6f && c.g > 0.45f && c.g < 0.75f && c.b < 0.4f && c.r - c.b > 0.35f;
}
bool Dull(const Color& c) {
    return c.r > 0.5f && std::abs(c.r - c.b) < 0.15f && std::abs(c.r - c.g) < 0.1f;
}
bool Orange(const Color& c) {
    return c.r > 0.75f && c.g > 0.3f && c.g < 0.7f && c.b < 0.3f;
}
bool White(const Color& c) {
    return c.r > 0.85f && c.g > 0.8f && c.b > 0.7f;
}

// The layout of the achievements screen's cards (tools/scenes/achievement_pages.py).
constexpr int LEFT = -262;  // the left column's centre
constexpr int ROW0 = 176;   // the top row's centre; rows are 88 apart
constexpr int BADGE = -207; // the badge's centre from the card's
constexpr int MIDDLE = -13; // the texts' centre
constexpr int RIGHT = 193;  // the progress or the tick

TEST(AchievementsShot, CompletedAndUnfinishedCardsLookTheirPart) {
    skyreel_test::TempFolder folder;
    {
        // The save of a player with two planes down and a tank or two.
        auto store = engine::SqliteStore::Open(folder / "save");
        ASSERT_TRUE(store);
        store->SetFloat("game.skyreel.first_kill", 1);
        store->SetFloat("game.skyreel.ace", 0.4f);
    }
    const std::filesystem::path shot =
        std::filesystem::path(SKYREEL_SHOTS_DIR) / "AchievementPages.png";
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    const skyreel_test::RunResult run = skyreel_test::RunGame(
        {"--offscreen", "--scene", "MainMenu", "--frames", "20", "--press", "2:T", "--screenshot",
         shot.string(), "--save", (folder / "save").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto t = engine::Texture::LoadFile(shot.string());
    ASSERT_TRUE(t && t->valid());
    ASSERT_EQ(t->width(), 1136);
    ASSERT_EQ(t->height(), 640);

    // First Kill, completed: its brass badge, its title in ink, the tick, no bar.
    const int y0 = ROW0, y1 = ROW0 - 88;
    EXPECT_GT(Count(*t, LEFT + BADGE - 34, LEFT + BADGE + 34, y0 + 26, y0 + 34, Brass), 60)
        << "the completed badge's brass rim";
    EXPECT_GT(Count(*t, LEFT + MIDDLE - 70, LEFT + MIDDLE + 70, y0 + 10, y0 + 30, Ink), 40)
        << "the title";
    EXPECT_EQ(Count(*t, LEFT + RIGHT - 48, LEFT + RIGHT + 48, y0 - 18, y0 - 14, Orange), 0)
        << "no bar";
    EXPECT_GT(Count(*t, LEFT + RIGHT - 24, LEFT + RIGHT + 24, y0 - 24, y0 + 24, Ink), 40)
        << "the tick's ink";

    // Ace at 40 %: the dull badge of one not yet earned, no title, "40%" over a bar filled
    // over its first two fifths.
    EXPECT_EQ(Count(*t, LEFT + BADGE - 34, LEFT + BADGE + 34, y1 + 26, y1 + 34, Brass), 0);
    EXPECT_GT(Count(*t, LEFT + BADGE - 34, LEFT + BADGE + 34, y1 + 26, y1 + 34, Dull), 60)
        << "the unfinished badge's grey rim";
    EXPECT_EQ(Count(*t, LEFT + MIDDLE - 70, LEFT + MIDDLE + 70, y1 + 12, y1 + 28, Ink), 0)
        << "no title until it is earned";
    EXPECT_GT(Count(*t, LEFT + RIGHT - 30, LEFT + RIGHT + 30, y1 + 4, y1 + 20, White), 20)
        << "the percentage's digits";
    EXPECT_GT(Count(*t, LEFT + RIGHT - 48, LEFT + RIGHT - 14, y1 - 18, y1 - 14, Orange), 60)
        << "the bar's filled part";
    EXPECT_EQ(Count(*t, LEFT + RIGHT + 0, LEFT + RIGHT + 46, y1 - 18, y1 - 14, Orange), 0)
        << "the bar's empty part";
}

// A card pressed by its key opens the information dialog in front of the cards: its parchment
// hides the cards under its middle, and its title is written over it.
TEST(AchievementsShot, ACardsDialogIsDrawnInFrontOfTheCards) {
    skyreel_test::TempFolder folder;
    const std::filesystem::path shot =
        std::filesystem::path(SKYREEL_SHOTS_DIR) / "AchievementDialog.png";
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    const skyreel_test::RunResult run = skyreel_test::RunGame(
        {"--offscreen", "--scene", "MainMenu", "--frames", "60", "--press", "2:T,25:4",
         "--screenshot", shot.string(), "--save", (folder / "save").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto t = engine::Texture::LoadFile(shot.string());
    ASSERT_TRUE(t && t->valid());
    // The rows of cards under the dialog's empty middle (the third row's description, the
    // columns' borders): nothing of them shows through.
    EXPECT_EQ(Count(*t, -200, 200, ROW0 - 2 * 88 - 20, ROW0 - 2 * 88 + 20, Ink), 0)
        << "the cards show through the dialog";
    // "The Bigger They Come", the fourth card's title, across the dialog's top.
    EXPECT_GT(Count(*t, -150, 150, 70, 110, Ink), 200) << "the dialog's title";
}

} // namespace
