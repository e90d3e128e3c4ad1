#include "text/TextParser.h"

#include <utility>

namespace {

// Decodes the next code point of UTF-8 text at `pos` and advances past it. A malformed or
// truncated sequence yields its first byte's value and advances by one byte, so any byte string
// lays out as something rather than stopping the text.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    }
    bool valid = length > 0 && pos + length <= text.size();
    for (int i = 1; valid && i < length; ++i) {
        const unsigned char next = byte(pos + i);
        valid = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms and values beyond Unicode are not characters.
    static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || code < smallest[length] || code > 0x10FFFF) {
        ++pos;
        return lead;
    }
    pos += length;
    return code;
}

} // namespace

void TextParser::Word::AddChar(MeshChar glyph) {
    glyph.offset(engine::Vec3(width + glyph.width / 2.0f, 0, 0));
    width += glyph.width;
    chars.push_back(std::move(glyph));
}

float TextParser::Word::height() const {
    return chars.empty() ? 0.0f : chars.front().height;
}

void TextParser::Word::offset(const engine::Vec3& by) {
    for (MeshChar& glyph : chars)
        glyph.offset(by);
}

void TextParser::Line::AddWord(Word word) {
    if (words.empty()) {
        width += word.width;
    } else {
        word.offset(engine::Vec3(width + wordOffset, 0, 0));
        width += word.width + wordOffset;
    }
    words.push_back(std::move(word));
}

void TextParser::Line::offset(const engine::Vec3& by) {
    for (Word& word : words)
        word.offset(by);
}

void TextParser::Page::AddLine(Line line) {
    if (!lines.empty()) line.offset(engine::Vec3(0, -height, 0));
    height += lineOffset;
    lines.push_back(std::move(line));
}

std::vector<MeshChar> TextParser::Page::characters() const {
    std::vector<MeshChar> all;
    for (const Line& line : lines)
        for (const Word& word : line.words)
            all.insert(all.end(), word.chars.begin(), word.chars.end());
    return all;
}

void TextParser::Page::SetAnchor(Anchor anchor) {
    // Line k's centre starts at y = −k·L. Upward shifts, n lines:
    //   Top     L/2           first line's centre L/2 above the origin
    //   Middle  n·L/2 − L/2   block centred on the origin
    //   Bottom  n·L − L/2     last line's centre L/2 above the origin
    const float n = static_cast<float>(lines.size());
    const float l = lineOffset;
    float shift = l / 2.0f;
    if (anchor == Anchor::Middle) shift = n * l / 2.0f - l / 2.0f;
    if (anchor == Anchor::Bottom) shift = n * l - l / 2.0f;
    for (Line& line : lines)
        line.offset(engine::Vec3(0, shift, 0));
}

void TextParser::Page::SetAlignment(Alignment alignment) {
    if (alignment == Alignment::Left) return;
    for (Line& line : lines) {
        const float shift = alignment == Alignment::Center ? line.width / 2.0f : line.width;
        line.offset(engine::Vec3(-shift, 0, 0));
    }
}

TextParser::TextParser(const UIFont& font, bool wrapWords, engine::Vec2 rect, float lineSpace,
                       float spaceWidth, float fontSize)
    : font(font), rect(rect), wrapWords(wrapWords), fontSize(fontSize), lineSpace(lineSpace),
      spaceWidth(spaceWidth) {}

MeshChar TextParser::CreateMeshChar(int index) const {
    const float column = static_cast<float>(index % font.xCount);
    const float row = static_cast<float>(index / font.xCount);
    const float w = 1.0f / static_cast<float>(font.xCount);
    const float h = 1.0f / static_cast<float>(font.yCount);
    // Row 0 is at the top of the texture, where v = 1.
    return MeshChar(fontSize, font.GetKerning(index), column * w, 1.0f - row * h, w, h);
}

TextParser::Page TextParser::ParseText(std::string_view text) const {
    Page page;
    page.lineOffset = lineSpace;

    Line line;
    line.wordOffset = spaceWidth;
    Word word;
    const auto place = [&](Word placed) {
        // The check leaves out the space before the word: a word that ends up to one space
        // width past the box still fits.
        if (wrapWords && !line.words.empty() && rect.x < line.width + placed.width) {
            page.AddLine(std::move(line));
            line = Line();
            line.wordOffset = spaceWidth;
        }
        line.AddWord(std::move(placed));
    };

    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        if (c == SPACE) {
            place(std::move(word));
            word = Word();
        } else {
            word.AddChar(CreateMeshChar(static_cast<int>(c) - font.offset));
        }
    }
    if (word.width > 0) place(std::move(word));
    if (!line.words.empty()) page.AddLine(std::move(line));
    return page;
}
