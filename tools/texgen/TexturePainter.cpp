#include "tools/texgen/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace texgen {

namespace {

constexpr float kPi = 3.14159265f;

// A small fixed generator (the same sequence on every machine), so the pixels never change
// unless the painting does.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }
    float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    uint32_t s_;
};

float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Lays colour (r, g, b) at coverage a over the pixel, as painting with a translucent brush.
void Over(Image& img, int x, int y, float r, float g, float b, float a) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || a <= 0) return;
    float* p = img.At(x, y);
    float outA = a + p[3] * (1 - a);
    if (outA <= 0) return;
    const float c[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        p[i] = (c[i] * a + p[i] * p[3] * (1 - a)) / outA;
    p[3] = outA;
}

// A round dot of radius r (pixels) with a soft edge of one pixel, wrapping around the
// texture's edges (the dust texture tiles).
void Dot(Image& img, float cx, float cy, float r, float cr, float cg, float cb, float a) {
    int x0 = static_cast<int>(std::floor(cx - r - 1)), x1 = static_cast<int>(std::ceil(cx + r + 1));
    int y0 = static_cast<int>(std::floor(cy - r - 1)), y1 = static_cast<int>(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float cover = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            int wx = ((x % img.width) + img.width) % img.width;
            int wy = ((y % img.height) + img.height) % img.height;
            Over(img, wx, wy, cr, cg, cb, a * cover);
        }
}

// A cumulus: round puffs along a flat base, bigger ones heaped in the middle, summed into a
// density whose edge is a short soft ramp of alpha. Lit from above: white tops, a grey-violet
// underside. Clear at the picture's border.
Image Cloud(int w, int h, uint32_t seed) {
    Rng rng(seed);
    struct Blob {
        float x, y, r; // in units of the picture's height
    };
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float base = 0.8f; // the flat underside, from the top
    // Puffs close enough to merge, however long the cloud.
    const int lobes = std::max(3, static_cast<int>(std::lround(aspect * 2.6f)));
    std::vector<Blob> blobs;
    for (int i = 0; i < lobes; ++i) {
        float t = (i + 0.5f) / static_cast<float>(lobes);
        // Heaped toward the middle: bigger puffs there, small ones at the ends.
        float heap = 1 - std::abs(t - 0.5f) * 2;
        float r = std::min(0.42f, (0.2f + 0.2f * heap) * rng.Range(0.85f, 1.15f));
        float x = (0.12f + 0.76f * t) * aspect + rng.Range(-0.05f, 0.05f);
        blobs.push_back({x, base - r * 0.75f, r});
        if (heap > 0.45f && rng.Value() < 0.7f)
            blobs.push_back({x + rng.Range(-0.1f, 0.1f), base - r * 1.5f, r * 0.8f});
    }
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = (x + 0.5f) / h, py = (y + 0.5f) / h; // square units, y down
            float density = 0, lit = 0;
            for (const Blob& b : blobs) {
                float dx = px - b.x, dy = py - b.y;
                float d2 = (dx * dx + dy * dy) / (b.r * b.r);
                float k = std::exp(-d2 * 1.4f);
                density += k;
                lit += k * std::clamp(-dy / b.r * 0.5f + 0.5f, 0.0f, 1.0f); // upper side of a puff
            }
            density *= Smooth(base + 0.08f, base - 0.02f, py); // cut flat underneath
            // Clear on the outermost pixels, so a repeating texture never bleeds across.
            int border = std::min({x, w - 1 - x, y, h - 1 - y});
            float edge = std::clamp(static_cast<float>(border) / (0.1f * h), 0.0f, 1.0f);
            float a = Smooth(0.3f, 0.62f, density) * edge;
            float light = density > 0 ? std::clamp(lit / density, 0.0f, 1.0f) : 1;
            float shade = 0.84f + 0.16f * light;
            float* p = img.At(x, y);
            p[0] = shade;
            p[1] = shade * 0.99f;
            p[2] = std::min(1.0f, shade * 1.01f);
            p[3] = a;
        }
    return img;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Image FilmScratch() {
    Image img(256, 1);
    // A cream scratch with a soft shoulder either side, and a fainter dark one.
    auto line = [&](int x, float r, float g, float b, float a) {
        Over(img, x, 0, r, g, b, a);
        Over(img, x - 1, 0, r, g, b, a * 0.35f);
        Over(img, x + 1, 0, r, g, b, a * 0.35f);
    };
    line(80, 1.0f, 0.97f, 0.88f, 0.95f);
    line(183, 0.23f, 0.16f, 0.10f, 0.55f);
    return img;
}

Image FilmDust() {
    Image img(512, 512);
    Rng rng(17);
    for (int i = 0; i < 26; ++i) { // dark specks
        float r = rng.Range(0.4f, 2.2f);
        Dot(img, rng.Range(0, 512), rng.Range(0, 512), r, 0.16f, 0.11f, 0.07f,
            rng.Range(0.5f, 0.95f));
    }
    for (int i = 0; i < 7; ++i) // pale specks
        Dot(img, rng.Range(0, 512), rng.Range(0, 512), rng.Range(0.5f, 1.5f), 1, 0.97f, 0.9f,
            rng.Range(0.5f, 0.9f));
    for (int i = 0; i < 4; ++i) { // hairs: thin curved strokes
        float x = rng.Range(0, 512), y = rng.Range(0, 512);
        float angle = rng.Range(0, 2 * kPi), bend = rng.Range(-0.025f, 0.025f);
        int length = static_cast<int>(rng.Range(10, 28));
        for (int s = 0; s < length * 2; ++s) {
            Dot(img, x, y, 0.4f, 0.14f, 0.1f, 0.06f, 0.6f);
            x += 0.5f * std::cos(angle);
            y += 0.5f * std::sin(angle);
            angle += bend * 0.5f;
        }
    }
    return img;
}

Image FilmVignette() {
    Image img(256, 144);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float u = (x + 0.5f) / img.width * 2 - 1, v = (y + 0.5f) / img.height * 2 - 1;
            float d = std::sqrt(u * u * 0.85f + v * v);
            float* p = img.At(x, y);
            p[0] = 0.23f;
            p[1] = 0.16f;
            p[2] = 0.10f;
            p[3] = Smooth(0.55f, 1.45f, d);
        }
    return img;
}

Image CloudBig() {
    return Cloud(256, 128, 3);
}
Image CloudWide() {
    return Cloud(384, 64, 5);
}
Image CloudSmall() {
    return Cloud(128, 68, 7);
}

// White, its alpha a function of the distance from the centre (1 at the rim).
template <class F>
Image Radial(F&& alpha) {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 31.0f;
            float* p = img.At(x, y);
            p[0] = p[1] = p[2] = 1;
            p[3] = alpha(d);
        }
    return img;
}

Image SoftDisc() {
    return Radial([](float d) { return Smooth(1.0f, 0.55f, d); });
}

Image Disc() {
    // Hotter toward the middle; a crisp rim a pixel or two wide.
    return Radial(
        [](float d) { return Smooth(1.0f, 0.93f, d) * (0.82f + 0.18f * Smooth(0.9f, 0.2f, d)); });
}

Image SmokePuff() {
    Image img(64, 64);
    Rng rng(23);
    struct Blob {
        float x, y, r;
    } blobs[5];
    for (Blob& b : blobs)
        b = {rng.Range(22, 42), rng.Range(22, 42), rng.Range(10, 16)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float density = 0;
            for (const Blob& b : blobs) {
                float d = std::hypot(x + 0.5f - b.x, y + 0.5f - b.y) / b.r;
                density += std::exp(-d * d * 1.6f);
            }
            float edge =
                std::clamp((31.5f - std::hypot(x + 0.5f - 32, y + 0.5f - 32)) / 4, 0.0f, 1.0f);
            float* p = img.At(x, y);
            p[0] = p[1] = p[2] = 1;
            p[3] = Smooth(0.15f, 1.1f, density) * edge;
        }
    return img;
}

const std::vector<TextureEntry>& AllTextures() {
    static const std::vector<TextureEntry> all = {
        {"FilmScratch", FilmScratch}, {"FilmDust", FilmDust},   {"FilmVignette", FilmVignette},
        {"CloudBig", CloudBig},       {"CloudWide", CloudWide}, {"CloudSmall", CloudSmall},
        {"SoftDisc", SoftDisc},       {"Disc", Disc},           {"SmokePuff", SmokePuff},
    };
    return all;
}

Image Paint(const std::string& name) {
    for (const TextureEntry& e : AllTextures())
        if (name == e.name) return e.paint();
    throw std::invalid_argument("no texture named \"" + name + "\"");
}

void Bleed(Image& img) {
    // Breadth first from every visible pixel: each clear pixel takes the colour of the first
    // visible one to reach it.
    const int w = img.width, h = img.height;
    std::vector<uint8_t> done(static_cast<size_t>(w) * h, 0);
    std::deque<std::pair<int, int>> queue;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (img.At(x, y)[3] > 0) {
                done[static_cast<size_t>(y) * w + x] = 1;
                queue.emplace_back(x, y);
            }
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
            size_t i = static_cast<size_t>(ny[k]) * w + nx[k];
            if (done[i]) continue;
            done[i] = 1;
            float* to = img.At(nx[k], ny[k]);
            const float* from = img.At(x, y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            queue.emplace_back(nx[k], ny[k]);
        }
    }
}

bool WritePng(const Image& img, const std::string& file, std::string* error) {
    std::vector<uint8_t> bytes(img.rgba.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = Byte(img.rgba[i]);
    if (stbi_write_png(file.c_str(), img.width, img.height, 4, bytes.data(), img.width * 4))
        return true;
    if (error) *error = "cannot write " + file;
    return false;
}

bool ReadPng(const std::string& file, Image& img, std::string* error) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot read " + file + ": " + stbi_failure_reason();
        return false;
    }
    img = Image(w, h);
    for (size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = data[i] / 255.0f;
    stbi_image_free(data);
    return true;
}

} // namespace texgen
