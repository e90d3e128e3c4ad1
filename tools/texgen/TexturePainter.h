// Procedural textures of the film look and the sky, painted in code with a seeded random
// source so every build makes the same pixels: the film's scratch strip and dust, the
// vignette under them, soft cloud puffs, a soft disc for blasts and sparks, a smoke puff. And
// Bleed, which gives the fully transparent pixels of a rasterised picture the colour of their
// nearest visible neighbour, so filtering at a sprite's edge never mixes in black.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texgen {

// RGBA in 0..1, top row first (as image files and viewers have it).
struct Image {
    int width = 0, height = 0;
    std::vector<float> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0.0f) {}
    float* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const float* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The textures the tool knows, by name, each with its fixed size.
struct TextureEntry {
    const char* name;
    Image (*paint)();
};
const std::vector<TextureEntry>& AllTextures();
// Throws std::invalid_argument for an unknown name.
Image Paint(const std::string& name);

Image FilmScratch();  // 256 × 1: a bright and a dark scratch on clear film
Image FilmDust();     // 512 × 512: specks and hairs on clear film
Image FilmVignette(); // 256 × 144: dark sepia toward the corners
Image CloudBig();     // 256 × 128 for a 3 × 1.5 cloud
Image CloudWide();    // 384 × 64 for a 5 × 0.8 cloud
Image CloudSmall();   // 128 × 68 for a 1.5 × 0.8 cloud
Image SoftDisc();     // 64 × 64: white, fading out toward the rim
Image Disc();         // 64 × 64: white, a crisp rim
Image SmokePuff();    // 64 × 64: a lumpy white puff

// Fills the colour of every pixel with alpha 0 from the nearest pixel with alpha above 0
// (alpha stays 0). A picture with no visible pixel is left as it is.
void Bleed(Image& image);

// PNG in and out; false (with a reason) on failure.
bool WritePng(const Image& image, const std::string& file, std::string* error = nullptr);
bool ReadPng(const std::string& file, Image& image, std::string* error = nullptr);

} // namespace texgen
