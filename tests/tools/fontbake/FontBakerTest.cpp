/*
 * Bakes a test font into an atlas and checks its pixels, its widths and its files against what
 * UIFont and stb_image read back. One bake is shared by the suite through a static pointer, and
 * the tests treat it as read-only. Pixel checks go through Alpha, which finds a cell in the atlas;
 * Ink and InkBoxOf build on it to tell how much a glyph draws and where. Tests that write files
 * use a folder named after the process, removed after each test.
 */
#include "tools/fontbake/FontBaker.h"

#include "tests/support/TestPaths.h"
#include "text/UIFont.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

namespace {

constexpr int kCell = 16;

// Cell 0 is code 32, the space, so 256 cells end at code 287. Codes below 32 give a negative index
// and must not be passed.
int CellIndex(int code) {
    return code - 32;
}

// Alpha of pixel (x, y) of cell `index`, y from the cell's top edge.
int Alpha(const fontbake::BakedFont& font, int index, int x, int y) {
    // Cells run left to right, then down. 'A' is code 65, index 33: with 16 columns of 16 pixels
    // it starts at left 1 * 16 = 16 and top 2 * 16 = 32.
    const int left = (index % font.xCount) * font.cellSize;
    const int top = (index / font.xCount) * font.cellSize;
    // Four bytes per pixel, alpha last. The cast widens the row product before it is multiplied.
    return font.rgba[(static_cast<size_t>(top + y) * font.width() + left + x) * 4 + 3];
}

int Ink(const fontbake::BakedFont& font, int code) {
    int sum = 0;
    for (int y = 0; y < font.cellSize; ++y)
        for (int x = 0; x < font.cellSize; ++x)
            sum += Alpha(font, CellIndex(code), x, y);
    return sum;
}

// Lowest and highest cell rows, and leftmost and rightmost columns, holding clear ink.
struct InkBox {
    // The limits start inside out so that the first inked pixel replaces all four. A blank cell
    // keeps bottom and right at -1.
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
};
// Only alpha above 128 counts, so the faint antialiased rim of a glyph does not move its box by a
// pixel.
InkBox InkBoxOf(const fontbake::BakedFont& font, int code) {
    InkBox box;
    for (int y = 0; y < font.cellSize; ++y)
        for (int x = 0; x < font.cellSize; ++x)
            if (Alpha(font, CellIndex(code), x, y) > 128) {
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
    return box;
}

class FontBaking : public ::testing::Test {
protected:
    // Baking once per suite saves a bake per test. A test that changed *baked would affect the
    // ones after it.
    static void SetUpTestSuite() {
        fontbake::FontBakeSettings settings;
        settings.ttfPath = SKYREEL_TEST_TTF;
        settings.cellSize = kCell;
        baked = new fontbake::BakedFont(fontbake::BakeFont(settings));
    }
    static void TearDownTestSuite() {
        delete baked;
        baked = nullptr;
    }
    static fontbake::BakedFont* baked;

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skyreel_fontbake_" + std::to_string(::getpid()));
    // Runs after each test, also those that never made the folder; remove_all accepts a missing
    // path.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

fontbake::BakedFont* FontBaking::baked = nullptr;

} // namespace

TEST_F(FontBaking, AtlasIsA16By16GridOfWhiteGlyphs) {
    const fontbake::BakedFont& font = *baked;
    EXPECT_EQ(font.width(), 16 * kCell);
    EXPECT_EQ(font.height(), 16 * kCell);
    ASSERT_EQ(font.rgba.size(), static_cast<size_t>(16 * kCell * 16 * kCell * 4));
    // The counter i tells which byte of a pixel v is. Alpha is let through, and colour has to be
    // 255 even in empty cells, so only alpha carries the glyph shape.
    EXPECT_TRUE(std::all_of(font.rgba.begin(), font.rgba.end(), [&, i = size_t(0)](auto v) mutable {
        return (i++ % 4 == 3) || v == 255;
    }));

    EXPECT_GT(Ink(font, 'A'), 0);
    EXPECT_EQ(Ink(font, ' '), 0);
    // U+0080 is a control code the font has no glyph for: empty and no width.
    EXPECT_EQ(Ink(font, 0x80), 0);
    EXPECT_FLOAT_EQ(font.cellKerning[CellIndex(0x80)], 0);
    // The last cell is code 287 (g with breve).
    EXPECT_GT(Ink(font, 287), 0);
}

TEST_F(FontBaking, GlyphsShareOneBaselineAndSitInTheMiddleOfTheirCell) {
    const fontbake::BakedFont& font = *baked;
    // 'H' has a flat foot, so its lowest inked row is the baseline the other letters are held to.
    const int baseline = InkBoxOf(font, 'H').bottom;
    for (int code : {'E', 'x', 'n', '0'})
        EXPECT_EQ(InkBoxOf(font, code).bottom, baseline) << char(code);
    EXPECT_GT(InkBoxOf(font, 'g').bottom, baseline);
    // Rows count downwards: a smaller top means a taller letter.
    EXPECT_LT(InkBoxOf(font, 'd').top, InkBoxOf(font, 'x').top);

    // The layout shows the middle `kerning` of the cell: 'H' lies within that window.
    const float k = font.cellKerning[CellIndex('H')];
    // A width of 0.75 in a 16-pixel cell gives a window from 0.125 * 16 = 2 to 2 + 12 = 14.
    const float windowLeft = (1 - k) / 2 * kCell, windowRight = windowLeft + k * kCell;
    const InkBox h = InkBoxOf(font, 'H');
    EXPECT_GE(h.left, windowLeft - 0.5f);
    // right is the index of the last inked column; adding 1 gives its outer edge. Half a pixel is
    // allowed for rounding on either side.
    EXPECT_LE(h.right + 1, windowRight + 0.5f);
}

TEST_F(FontBaking, WidthsAreAdvancesAsFractionsOfTheCell) {
    const fontbake::BakedFont& font = *baked;
    const auto k = [&](int code) { return font.cellKerning[CellIndex(code)]; };
    EXPECT_LT(k('i'), k('n'));
    EXPECT_LT(k('n'), k('W'));
    EXPECT_LE(k('W'), 1.0f);
    EXPECT_FLOAT_EQ(k('0'), k('9')); // tabular figures
    EXPECT_GT(k(' '), 0);
}

TEST_F(FontBaking, DescriptionListsOnlyTheExceptionsToTheDefaultWidth) {
    const fontbake::BakedFont& font = *baked;
    const nlohmann::json json = font.ToJson();
    EXPECT_EQ(json["xCount"], 16);
    EXPECT_EQ(json["yCount"], 16);
    EXPECT_EQ(json["offset"], 32);
    for (const auto& entry : json["perCharacterKerning"])
        EXPECT_NE(entry["kerning"].get<float>(), json["kerning"].get<float>()) << entry;

    // Read back as a UIFont, every cell has the width it was baked with.
    const UIFont read = UIFont::FromJson(json, "baked");
    // Covers both the cells listed as exceptions and those that fall back to the default width.
    for (int i = 0; i < 256; ++i)
        EXPECT_NEAR(read.GetKerning(i), font.cellKerning[i], 1e-6f) << i;
}

TEST_F(FontBaking, WritesTheAtlasAndItsDescription) {
    fontbake::WriteBakedFont(*baked, dir / "fonts", "Body");
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return RGBA whatever the file holds, while channels still
    // reports the file's own count, so the check on it below proves that the PNG itself stores
    // alpha.
    unsigned char* pixels =
        stbi_load((dir / "fonts" / "Body.png").string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    const bool same = std::equal(baked->rgba.begin(), baked->rgba.end(), pixels);
    stbi_image_free(pixels);
    EXPECT_EQ(w, 16 * kCell);
    EXPECT_EQ(h, 16 * kCell);
    EXPECT_EQ(channels, 4);
    EXPECT_TRUE(same);

    const UIFont font = UIFont::Load(dir / "fonts" / "Body.json");
    EXPECT_EQ(font.offset, 32);
    EXPECT_FLOAT_EQ(font.GetKerning(CellIndex('W')), baked->cellKerning[CellIndex('W')]);
}

TEST_F(FontBaking, UnreadableFontsAreReportedByPath) {
    // ofstream does not create folders, so this has to come before the file is written.
    std::filesystem::create_directories(dir);
    const auto notAFont = dir / "notes.ttf";
    std::ofstream(notAFont) << "not a font at all";
    struct Case {
        std::filesystem::path path;
        const char* what;
    } cases[] = {
        {dir / "missing.ttf", "cannot open"},
        {notAFont, "not a TrueType"},
    };
    for (const Case& c : cases) {
        fontbake::FontBakeSettings settings;
        settings.ttfPath = c.path;
        try {
            fontbake::BakeFont(settings);
            // Reached only if nothing was thrown; without it a successful bake would pass
            // unnoticed.
            ADD_FAILURE() << "baked " << c.path;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the start, so this tests that the message
            // begins with the path.
            EXPECT_EQ(message.rfind(c.path.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
    }
}
