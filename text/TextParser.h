// Text layout: turns a string into glyph quads of a bitmap font, grouped into words and lines,
// wrapping words at the text box's width. Lines start at x = 0 and step down by the line space
// from y = 0 (glyph centres); SetAnchor and SetAlignment then place the block around the
// object's origin. Everything here is a short-lived value made for one rendering.
#pragma once

#include "engine/core/Math.h"
#include "text/MeshChar.h"
#include "text/UIFont.h"

#include <string_view>
#include <vector>

class TextParser {
public:
    // Separates words; every other character, line breaks included, is a glyph.
    static constexpr char32_t SPACE = U' ';

    enum class Anchor { Top = 0, Middle = 1, Bottom = 2 };
    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    class Word {
    public:
        std::vector<MeshChar> chars;
        float width = 0;

        // Appends the glyph with its left edge at the word's current end.
        void AddChar(MeshChar glyph);
        // The first glyph's height; 0 for an empty word.
        float height() const;
        void offset(const engine::Vec3& by);
    };

    class Line {
    public:
        std::vector<Word> words;
        float wordOffset = 0; // the space width
        float width = 0;

        // Appends the word one space after the line's end (the first word stays at x = 0). An
        // empty word therefore adds just a space gap.
        void AddWord(Word word);
        void offset(const engine::Vec3& by);
    };

    class Page {
    public:
        std::vector<Line> lines;
        float lineOffset = 0; // the line space
        float height = 0;     // lines × lineOffset

        // Appends the line one line space below the last one.
        void AddLine(Line line);
        // Every glyph, line by line, word by word, in order.
        std::vector<MeshChar> characters() const;
        // Moves the block vertically; see the table in the source. Apply once per page.
        void SetAnchor(Anchor anchor);
        // Moves each line horizontally by its own width. Apply once per page.
        void SetAlignment(Alignment alignment);
    };

    // The font must outlive the parser.
    const UIFont& font;
    engine::Vec2 rect; // text box; x is the wrap width, y is not used by layout
    bool wrapWords;
    float fontSize;   // glyph height
    float lineSpace;  // distance between line centres
    float spaceWidth; // gap per space

    TextParser(const UIFont& font, bool wrapWords, engine::Vec2 rect, float lineSpace,
               float spaceWidth, float fontSize);

    // The glyph of font cell `index` at fontSize. An index outside the font's cells gives a
    // texture window outside the texture.
    MeshChar CreateMeshChar(int index) const;

    // Lays out UTF-8 text; each code point is one character (a byte that is not valid UTF-8
    // counts as the character of its own value). An empty text gives an empty page.
    Page ParseText(std::string_view text) const;
};
