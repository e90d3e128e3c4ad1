// Font baking: rasterises a TrueType font into the game's bitmap-font atlas, a grid of square
// character cells, and describes it with the fields a UIFont reads (cell counts, code of cell 0,
// glyph widths). Used by the skyreel_fontbake build step and by its tests; needs stb_truetype.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fontbake {

struct FontBakeSettings {
    std::filesystem::path ttfPath;
    // Cells are square so that a glyph quad of height `size` and width `size` × kerning shows
    // its texture window undistorted.
    int cellSize = 64; // pixels
    int xCount = 16;
    int yCount = 16;
    // Code of cell 0. 32 with 16 × 16 cells covers printable ASCII, Latin-1 and the start of
    // Latin Extended-A (32 … 287).
    int offset = 32;
    // A dark ring this many cell pixels wide around every glyph (the HUD's digits, readable over
    // sky and ground alike); 0: none. The glyphs shrink to keep the ring inside their cells.
    int outline = 0;
};

struct BakedFont {
    int xCount = 0;
    int yCount = 0;
    int offset = 0;
    int cellSize = 0;
    // Advance of each cell's glyph as a fraction of the cell width; 0 for a code the font has no
    // glyph for, so such a character takes no room. Rounded to 1e-4 so equal advances compare
    // equal and the JSON stays short.
    std::vector<float> cellKerning;
    // The most common glyph width: the font's default, every other width is an exception.
    float kerning = 1;
    // Atlas pixels, RGBA8, row 0 at the top of the image. Alpha is coverage; colour is white
    // where the glyph covers, so filtering never darkens its edges. With an outline, alpha also
    // covers the ring and colour is the glyph's share of it: white inside, black on the ring, so
    // the text's tint colours the glyph and the ring stays dark.
    std::vector<std::uint8_t> rgba;

    int width() const { return xCount * cellSize; }
    int height() const { return yCount * cellSize; }
    // The font's fields: xCount, yCount, kerning, offset, perCharacterKerning.
    nlohmann::json ToJson() const;
};

// Throws std::runtime_error naming the font file when it cannot be read or is not a font.
BakedFont BakeFont(const FontBakeSettings& settings);

// Writes <dir>/<name>.png and <dir>/<name>.json, creating dir. Throws std::runtime_error naming
// the file that could not be written.
void WriteBakedFont(const BakedFont& font, const std::filesystem::path& dir,
                    const std::string& name);

} // namespace fontbake
