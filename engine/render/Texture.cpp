#include "engine/render/Texture.h"

#include "engine/data/DataFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {
uint8_t ToByte(float f) {
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

// stb hands images top row first; we keep bottom row first.
std::vector<uint8_t> FlipRows(const uint8_t* src, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[(h - 1 - y) * row], src + y * row, row);
    return out;
}
} // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        width_ = height_ = 0;
        pixels_.clear();
    } else {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (!valid()) return Color{0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, std::string* error) {
    // Read as a data file (a regular file, never a FIFO or device that could block), then decoded.
    std::string bytes, why;
    if (!DataFile::ReadRegular(file, bytes, why)) {
        if (error) *error = file + ": " + why;
        return nullptr;
    }
    auto tex = LoadMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
    if (!tex && error) *error = file + ": " + why;
    return tex;
}

std::shared_ptr<Texture> Texture::LoadMemory(const uint8_t* bytes, size_t size,
                                             std::string* error) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = std::string("cannot decode image (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(w, h, FlipRows(data, w, h));
    stbi_image_free(data);
    return tex;
}

std::shared_ptr<Texture> Texture::Solid(const Color& c) {
    return std::make_shared<Texture>(
        1, 1, std::vector<uint8_t>{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return false;
    std::vector<uint8_t> top = FlipRows(rgba.data(), width, height);
    return stbi_write_png(file.c_str(), width, height, 4, top.data(), width * 4) != 0;
}

} // namespace engine
