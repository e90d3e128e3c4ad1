#include "tools/fontbake/FontBaker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stb_image_write.h>
#include <stb_truetype.h>
#include <stdexcept>

namespace fontbake {
namespace {

std::runtime_error FileError(const std::filesystem::path& path, const std::string& what) {
    return std::runtime_error(path.string() + ": " + what);
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, "cannot open the font file");
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) throw FileError(path, "cannot read the font file");
    return data;
}

float RoundKerning(float k) {
    return std::round(k * 10000.0f) / 10000.0f;
}

struct GlyphMetrics {
    int glyph = 0; // 0: the font has no glyph for this code
    int advance = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // font units, y up from the baseline
    bool hasBox = false;
};

// Grows every glyph's coverage by a ring of `width` pixels, each cell on its own: the ring's
// alpha is the nearest glyph coverage within reach, fading over its last pixel, and the colour
// becomes the glyph's own share of the combined alpha.
void AddOutline(BakedFont& font, int width) {
    const int cell = font.cellSize, atlasWidth = font.width();
    std::vector<std::uint8_t> coverage(static_cast<size_t>(cell) * cell);
    for (int cy = 0; cy < font.yCount; ++cy)
        for (int cx = 0; cx < font.xCount; ++cx) {
            const int left = cx * cell, top = cy * cell;
            auto at = [&](int x, int y) -> std::uint8_t* {
                return &font.rgba[(static_cast<size_t>(top + y) * atlasWidth + left + x) * 4];
            };
            bool any = false;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    coverage[static_cast<size_t>(y) * cell + x] = at(x, y)[3];
                    any = any || at(x, y)[3] > 0;
                }
            if (!any) continue;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    float ring = 0;
                    for (int dy = -width; dy <= width; ++dy)
                        for (int dx = -width; dx <= width; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= cell || ny >= cell) continue;
                            const float reach =
                                std::clamp(static_cast<float>(width) + 0.5f -
                                               std::sqrt(static_cast<float>(dx * dx + dy * dy)),
                                           0.0f, 1.0f);
                            ring = std::max(ring,
                                            coverage[static_cast<size_t>(ny) * cell + nx] * reach);
                        }
                    const float own = coverage[static_cast<size_t>(y) * cell + x];
                    const float alpha = std::max(own, ring);
                    std::uint8_t* p = at(x, y);
                    p[3] = static_cast<std::uint8_t>(std::lround(alpha));
                    const auto shade = static_cast<std::uint8_t>(
                        alpha > 0 ? std::lround(255.0f * own / alpha) : 255);
                    p[0] = p[1] = p[2] = shade;
                }
        }
}

} // namespace

BakedFont BakeFont(const FontBakeSettings& settings) {
    const std::filesystem::path& path = settings.ttfPath;
    if (settings.cellSize < 4 || settings.xCount < 1 || settings.yCount < 1)
        throw FileError(path, "cell size must be at least 4 pixels and cell counts at least 1");
    if (settings.outline < 0 || settings.outline * 4 >= settings.cellSize)
        throw FileError(path, "the outline must be 0 or more and under a quarter of the cell");

    const std::vector<unsigned char> data = ReadFile(path);
    stbtt_fontinfo info;
    const int fontStart = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (fontStart < 0 || !stbtt_InitFont(&info, data.data(), fontStart))
        throw FileError(path, "not a TrueType or OpenType font");

    const int cellCount = settings.xCount * settings.yCount;
    std::vector<GlyphMetrics> metrics(cellCount);

    // One scale and one baseline for every cell, fitted to the tallest and widest glyph of the
    // set, so glyphs laid out at a fixed height line up and none is cut by its cell.
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    int top = ascent, bottom = descent, widest = 1;
    for (int i = 0; i < cellCount; ++i) {
        GlyphMetrics& m = metrics[i];
        m.glyph = stbtt_FindGlyphIndex(&info, settings.offset + i);
        if (m.glyph == 0) continue;
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&info, m.glyph, &m.advance, &lsb);
        widest = std::max(widest, m.advance);
        m.hasBox = stbtt_GetGlyphBox(&info, m.glyph, &m.x0, &m.y0, &m.x1, &m.y1) != 0;
        if (m.hasBox) {
            top = std::max(top, m.y1);
            bottom = std::min(bottom, m.y0);
        }
    }

    const int cell = settings.cellSize;
    // A margin against bleeding from neighbouring cells under linear and mipmap filtering.
    const int pad = std::max(1, cell / 32) + settings.outline;
    const float usable = static_cast<float>(cell - 2 * pad);
    const float scale =
        std::min(usable / static_cast<float>(top - bottom), usable / static_cast<float>(widest));
    // Pixels from the cell's top edge down to the baseline; vertical slack split evenly.
    const float baseline =
        (static_cast<float>(cell) - static_cast<float>(top - bottom) * scale) / 2.0f +
        static_cast<float>(top) * scale;

    BakedFont font;
    font.xCount = settings.xCount;
    font.yCount = settings.yCount;
    font.offset = settings.offset;
    font.cellSize = cell;
    font.cellKerning.assign(cellCount, 0.0f);
    const int atlasWidth = font.width();
    font.rgba.assign(static_cast<size_t>(atlasWidth) * font.height() * 4, 0);
    for (size_t p = 0; p < font.rgba.size(); p += 4)
        font.rgba[p] = font.rgba[p + 1] = font.rgba[p + 2] = 255;

    std::vector<unsigned char> coverage;
    for (int i = 0; i < cellCount; ++i) {
        const GlyphMetrics& m = metrics[i];
        if (m.glyph == 0) continue;
        const float k = RoundKerning(static_cast<float>(m.advance) * scale / cell);
        font.cellKerning[i] = k;
        if (!m.hasBox) continue;

        // The layout shows the middle k of the cell's width, so the glyph's advance box is
        // centred in the cell: its pen starts at the left edge of that window.
        const float penX = (cell - k * cell) / 2.0f;
        const float originX = std::floor(penX), originY = std::floor(baseline);
        const float shiftX = penX - originX, shiftY = baseline - originY;
        int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&info, m.glyph, scale, scale, shiftX, shiftY, &bx0, &by0,
                                        &bx1, &by1);
        const int w = bx1 - bx0, h = by1 - by0;
        if (w <= 0 || h <= 0) continue;
        coverage.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmapSubpixel(&info, coverage.data(), w, h, w, scale, scale, shiftX, shiftY,
                                      m.glyph);

        const int cellLeft = (i % settings.xCount) * cell;
        const int cellTop = (i / settings.xCount) * cell;
        const int left = static_cast<int>(originX) + bx0;
        const int up = static_cast<int>(originY) + by0;
        for (int y = 0; y < h; ++y) {
            const int cy = up + y;
            if (cy < 0 || cy >= cell) continue; // never draw into the neighbouring cells
            for (int x = 0; x < w; ++x) {
                const int cx = left + x;
                if (cx < 0 || cx >= cell) continue;
                const size_t p =
                    (static_cast<size_t>(cellTop + cy) * atlasWidth + cellLeft + cx) * 4;
                font.rgba[p + 3] = coverage[static_cast<size_t>(y) * w + x];
            }
        }
    }

    if (settings.outline > 0) AddOutline(font, settings.outline);

    // Default width: the most common one among the glyphs the font has (ties to the narrower),
    // so the exception list stays short.
    std::map<float, int> counts;
    for (int i = 0; i < cellCount; ++i)
        if (metrics[i].glyph != 0) ++counts[font.cellKerning[i]];
    int best = 0;
    for (const auto& [k, n] : counts)
        if (n > best) {
            best = n;
            font.kerning = k;
        }
    return font;
}

nlohmann::json BakedFont::ToJson() const {
    nlohmann::json exceptions = nlohmann::json::array();
    for (size_t i = 0; i < cellKerning.size(); ++i)
        if (cellKerning[i] != kerning)
            exceptions.push_back({{"character", offset + static_cast<int>(i)},
                                  {"kerning", static_cast<double>(cellKerning[i])}});
    // Kerning values go out as the shortest decimal of their float, not of a widened double.
    auto decimal = [](float k) { return std::round(static_cast<double>(k) * 10000.0) / 10000.0; };
    for (auto& e : exceptions)
        e["kerning"] = decimal(e["kerning"].get<float>());
    return {{"xCount", xCount},
            {"yCount", yCount},
            {"kerning", decimal(kerning)},
            {"offset", offset},
            {"perCharacterKerning", exceptions}};
}

void WriteBakedFont(const BakedFont& font, const std::filesystem::path& dir,
                    const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw FileError(dir, "cannot create the output folder: " + ec.message());

    const std::filesystem::path png = dir / (name + ".png");
    if (!stbi_write_png(png.string().c_str(), font.width(), font.height(), 4, font.rgba.data(),
                        font.width() * 4))
        throw FileError(png, "cannot write the atlas image");

    const std::filesystem::path json = dir / (name + ".json");
    std::ofstream out(json);
    out << font.ToJson().dump(2) << '\n';
    out.close();
    if (!out) throw FileError(json, "cannot write the font description");
}

} // namespace fontbake
