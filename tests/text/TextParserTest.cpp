/*
 * Checks the way from a string to positioned glyph quads. Parsing turns code points into cells of
 * the font, places glyphs into words and words into lines, and steps each line down by the line
 * space. Anchor and alignment then shift the finished page in place, so they come after parsing.
 * The cases use round sizes so that every expected position can be added up by hand.
 */
#include "text/TextParser.h"

#include "text/TextTestFont.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Glyph corners run bottom-left, top-left, top-right, bottom-right, so corner 0 gives the left
// edge and corner 2 the right one.
float Left(const MeshChar& g) {
    return g.vertices[0].x;
}
float Right(const MeshChar& g) {
    return g.vertices[2].x;
}
float CentreY(const MeshChar& g) {
    return (g.vertices[0].y + g.vertices[1].y) / 2;
}

// Size 10, space width 4, line space 12, no wrapping unless a test asks.
class TextLayout : public ::testing::Test {
protected:
    UIFont font = MakeTestFont();

    TextParser::Page Parse(const std::string& text, bool wrap = false, float wrapWidth = 0) {
        // The box height is 0 throughout, since these cases depend on the width alone.
        const TextParser parser(font, wrap, {wrapWidth, 0}, 12, 4, 10);
        return parser.ParseText(text);
    }
};

} // namespace

TEST_F(TextLayout, GlyphsFollowEachOtherFromTheOrigin) {
    const TextParser::Page page = Parse("AB");
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_FLOAT_EQ(page.lines[0].width, 20);
    const std::vector<MeshChar> glyphs = page.characters();
    ASSERT_EQ(glyphs.size(), 2u);
    // A is code 65, cell 33: column 1, row 2.
    EXPECT_FLOAT_EQ(glyphs[0].uv[1].x, 0.0625f);
    // Rows count down from the top while v counts up, so the top of row 2 is 1 - 2 / 16 = 0.875.
    EXPECT_FLOAT_EQ(glyphs[0].uv[1].y, 0.875f);
    EXPECT_FLOAT_EQ(glyphs[0].uv[2].x - glyphs[0].uv[1].x, 0.0625f);
    EXPECT_FLOAT_EQ(glyphs[0].uv[1].y - glyphs[0].uv[0].y, 0.0625f);
    EXPECT_FLOAT_EQ(Left(glyphs[0]), 0);
    EXPECT_FLOAT_EQ(Right(glyphs[0]), 10);
    EXPECT_FLOAT_EQ(Left(glyphs[1]), 10);
    EXPECT_FLOAT_EQ(Right(glyphs[1]), 20);
    EXPECT_FLOAT_EQ(CentreY(glyphs[0]), 0);
}

TEST_F(TextLayout, CellsRunLeftToRightThenTopToBottom) {
    const TextParser parser(font, false, {0, 0}, 12, 4, 10);
    struct Case {
        // The cell divided by 16 gives the row and the remainder the column. Cell 33 is row 2,
        // column 1, and cell 255 is the last one, whose top is 1 - 15 / 16 = 0.0625.
        int cell;
        float left, top;
    } cases[] = {
        {0, 0, 1},
        {15, 0.9375f, 1},
        {16, 0, 0.9375f},
        {33, 0.0625f, 0.875f},
        {255, 0.9375f, 0.0625f},
    };
    for (const Case& c : cases) {
        const MeshChar glyph = parser.CreateMeshChar(c.cell);
        EXPECT_FLOAT_EQ(glyph.uv[1].x, c.left) << c.cell;
        EXPECT_FLOAT_EQ(glyph.uv[1].y, c.top) << c.cell;
        EXPECT_FLOAT_EQ(glyph.uv[0].y, c.top - 0.0625f) << c.cell;
    }

    UIFont wide = MakeTestFont();
    wide.xCount = 8;
    wide.yCount = 4;
    // With 8 columns and 4 rows, cell 10 is row 1, column 2. It spans 2 / 8 to 3 / 8 across and
    // 0.75 down to 0.5, which shows that both counts come from the font and that cells need not be
    // square.
    const MeshChar glyph = TextParser(wide, false, {0, 0}, 12, 4, 10).CreateMeshChar(10);
    EXPECT_FLOAT_EQ(glyph.uv[1].x, 0.25f);
    EXPECT_FLOAT_EQ(glyph.uv[1].y, 0.75f);
    EXPECT_FLOAT_EQ(glyph.uv[2].x, 0.375f);
    EXPECT_FLOAT_EQ(glyph.uv[0].y, 0.5f);
}

TEST_F(TextLayout, GlyphWidthsComeFromTheFontsKerning) {
    font = MakeTestFont(0.6f, {{'i', 0.3f}});
    const std::vector<MeshChar> glyphs = Parse("aia").characters();
    ASSERT_EQ(glyphs.size(), 3u);
    // A glyph's width is the font size times its kerning: 10 × 0.6 = 6 for 'a' and 10 × 0.3 = 3
    // for 'i'. The next glyph starts where that width ends.
    EXPECT_FLOAT_EQ(glyphs[0].width, 6);
    EXPECT_FLOAT_EQ(glyphs[1].width, 3);
    EXPECT_FLOAT_EQ(Left(glyphs[1]), 6);
    EXPECT_FLOAT_EQ(Right(glyphs[1]), 9);
    EXPECT_FLOAT_EQ(Left(glyphs[2]), 9);
    // 'i' (cell 73, column 9) shows the middle 30 % of its cell.
    const float cellLeft = 9 / 16.0f, cellWidth = 1 / 16.0f;
    // The margin cut from each side is (1 - 0.3) / 2 = 0.35 of the cell, which keeps the narrow
    // letter centred and undistorted.
    EXPECT_NEAR(glyphs[1].uv[0].x, cellLeft + 0.35f * cellWidth, 1e-6f);
    EXPECT_NEAR(glyphs[1].uv[2].x, cellLeft + 0.65f * cellWidth, 1e-6f);
}

TEST_F(TextLayout, WrapsWordsThatDoNotFitTheBox) {
    struct Case {
        const char* text;
        bool wrap;
        float width;
        std::vector<float> lineWidths;
    } cases[] = {
        // 50 < 40 + 40: the second word starts a line.
        {"aaaa bbbb", true, 50, {40, 40}},
        // 80 < 80 is false: the check leaves the space out, so the line is 84 wide.
        {"aaaa bbbb", true, 80, {84}},
        {"aaaa bbbb", false, 10, {84}},
        // A word wider than the box keeps a line of its own, whole.
        {"aaaaaaaa bb", true, 30, {80, 20}},
        {"aa bbbbbbbb cc", true, 30, {20, 80, 20}},
        {"aaaaaaaa", true, 30, {80}},
        {"a b c d", true, 34, {38, 10}},
        {"a b c d", true, 30, {24, 24}},
    };
    for (const Case& c : cases) {
        const TextParser::Page page = Parse(c.text, c.wrap, c.width);
        // Fatal, because the loop below indexes the expected widths by the page's line count.
        ASSERT_EQ(page.lines.size(), c.lineWidths.size()) << c.text << " in " << c.width;
        for (size_t i = 0; i < page.lines.size(); ++i)
            EXPECT_FLOAT_EQ(page.lines[i].width, c.lineWidths[i]) << c.text << " line " << i;
    }
}

TEST_F(TextLayout, LinesStepDownByTheLineSpaceAndEachStartsAtZero) {
    const TextParser::Page page = Parse("aa bb cc", true, 25);
    ASSERT_EQ(page.lines.size(), 3u);
    // Two words of 20 never fit in 25, so each gets a line, and the height is 3 × 12 = 36.
    EXPECT_FLOAT_EQ(page.height, 36);
    EXPECT_FLOAT_EQ(page.lineOffset, 12);
    for (size_t k = 0; k < 3; ++k) {
        const MeshChar& first = page.lines[k].words.front().chars.front();
        EXPECT_FLOAT_EQ(CentreY(first), -12.0f * k) << k;
        EXPECT_FLOAT_EQ(Left(first), 0) << k;
    }
    // Glyphs in reading order: line by line, word by word.
    const std::vector<MeshChar> glyphs = page.characters();
    ASSERT_EQ(glyphs.size(), 6u);
    // Glyphs 0 and 1 are both 'a' and share a cell, while glyph 2 is the first 'b'. The change of
    // column between them shows where the second line begins in the flat list.
    EXPECT_FLOAT_EQ(glyphs[1].uv[1].x, glyphs[0].uv[1].x);
    EXPECT_NE(glyphs[2].uv[1].x, glyphs[1].uv[1].x);
    EXPECT_FLOAT_EQ(CentreY(glyphs[5]), -24);
}

TEST_F(TextLayout, EverySpaceAddsOneGapExceptASingleTrailingOne) {
    // A leading space pushes the first glyph right by 4, and two push it by 8. At the end the
    // first space is free and each further one adds 4, so one, two and three trailing spaces give
    // widths 10, 14 and 18.
    struct Case {
        const char* text;
        float lastGlyphLeft;
        float lineWidth;
    } cases[] = {
        {"a b", 14, 24}, {"a  b", 18, 28}, // 10 + 2 × space width
        {" a", 4, 14},   {"  a", 8, 18},   {"a ", 0, 10}, {"a  ", 0, 14}, {"a   ", 0, 18},
    };
    for (const Case& c : cases) {
        const TextParser::Page page = Parse(c.text);
        ASSERT_EQ(page.lines.size(), 1u) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(page.lines[0].width, c.lineWidth) << '"' << c.text << '"';
        // Spaces produce no glyphs, so the last glyph is a letter even when the text ends in
        // spaces.
        EXPECT_FLOAT_EQ(Left(page.characters().back()), c.lastGlyphLeft) << '"' << c.text << '"';
    }
}

TEST_F(TextLayout, EmptyTextGivesAnEmptyPage) {
    const TextParser::Page page = Parse("");
    EXPECT_TRUE(page.lines.empty());
    EXPECT_FLOAT_EQ(page.height, 0);
    // The line offset is the line space itself, so it is set even when there are no lines.
    EXPECT_FLOAT_EQ(page.lineOffset, 12);
    EXPECT_TRUE(page.characters().empty());
}

TEST_F(TextLayout, CharactersAreCodePointsAndLineBreaksAreGlyphs) {
    // é (U+00E9) is cell 201: column 9, row 12. A stray 0xFF byte stands for code 255, cell 223.
    const std::vector<MeshChar> glyphs = Parse("\xC3\xA9\xFF").characters();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].uv[1].x, 9 / 16.0f);
    EXPECT_FLOAT_EQ(glyphs[0].uv[1].y, 1 - 12 / 16.0f);
    EXPECT_FLOAT_EQ(glyphs[1].uv[1].x, 15 / 16.0f);
    EXPECT_FLOAT_EQ(glyphs[1].uv[1].y, 1 - 13 / 16.0f);

    // A line break has code 10, which gives cell 10 - 32 = -22, outside the font. It still takes
    // the default kerning and a width of 10, so the single line is 30 wide.
    const TextParser::Page page = Parse("a\nb");
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.characters().size(), 3u);
    EXPECT_FLOAT_EQ(page.lines[0].width, 30);
}

TEST_F(TextLayout, AnchorPlacesTheBlockAroundTheOrigin) {
    const float l = 12;
    // Parsing leaves the centres at 0, -12 and -24, and each anchor adds one shift to all lines: 6
    // for Top, 12 for Middle, 30 for Bottom. With Bottom, the last line's band of 12 rests on the
    // origin.
    struct Case {
        TextParser::Anchor anchor;
        std::vector<float> centres;
    } cases[] = {
        {TextParser::Anchor::Top, {0.5f * l, -0.5f * l, -1.5f * l}},
        {TextParser::Anchor::Middle, {l, 0, -l}},
        {TextParser::Anchor::Bottom, {2.5f * l, 1.5f * l, 0.5f * l}},
    };
    for (const Case& c : cases) {
        // Each case parses again, because SetAnchor moves the glyphs of the page it is called on.
        TextParser::Page page = Parse("aa bb cc", true, 25);
        page.SetAnchor(c.anchor);
        ASSERT_EQ(page.lines.size(), 3u);
        for (size_t k = 0; k < 3; ++k)
            for (const MeshChar& g : page.lines[k].words[0].chars)
                EXPECT_FLOAT_EQ(CentreY(g), c.centres[k]) << static_cast<int>(c.anchor) << " " << k;
    }

    // One line: Top and Bottom coincide.
    for (auto anchor : {TextParser::Anchor::Top, TextParser::Anchor::Bottom}) {
        TextParser::Page page = Parse("a");
        page.SetAnchor(anchor);
        EXPECT_FLOAT_EQ(CentreY(page.characters()[0]), 6);
    }
}

TEST_F(TextLayout, AlignmentMovesEachLineByItsOwnWidth) {
    // Every line shifts left by its own width, halved for Center. The lines of 30 and 10 move by
    // 15 and 5, or by 30 and 10 for Right.
    struct Case {
        TextParser::Alignment alignment;
        float firstLeft, firstRight, secondLeft;
    } cases[] = {
        {TextParser::Alignment::Left, 0, 30, 0},
        {TextParser::Alignment::Center, -15, 15, -5},
        {TextParser::Alignment::Right, -30, 0, -10},
    };
    for (const Case& c : cases) {
        TextParser::Page page = Parse("aaa b", true, 35); // lines 30 and 10 wide
        page.SetAlignment(c.alignment);
        ASSERT_EQ(page.lines.size(), 2u);
        const std::vector<MeshChar>& first = page.lines[0].words[0].chars;
        const int which = static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(Left(first.front()), c.firstLeft) << which;
        EXPECT_FLOAT_EQ(Right(first.back()), c.firstRight) << which;
        EXPECT_FLOAT_EQ(Left(page.lines[1].words[0].chars[0]), c.secondLeft) << which;
    }
}

TEST(TextWord, HeightIsTheFirstGlyphsOrZero) {
    TextParser::Word word;
    EXPECT_FLOAT_EQ(word.height(), 0);
    word.AddChar(MeshChar(10, 1, 0, 1, 0.1f, 0.1f));
    word.AddChar(MeshChar(20, 1, 0, 1, 0.1f, 0.1f));
    // The taller second glyph does not raise the word's height. It does add to the width, 10 + 20
    // = 30, and starts where the first one ended.
    EXPECT_FLOAT_EQ(word.height(), 10);
    EXPECT_FLOAT_EQ(word.width, 30);
    EXPECT_FLOAT_EQ(Left(word.chars[1]), 10);
}
