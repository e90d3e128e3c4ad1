#pragma once
// RGBA8 images. Rows are stored bottom row first, matching texture coordinates (v up) and GL.

#include "engine/core/Asset.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    bool valid() const { return width_ > 0 && height_ > 0; }

    // Replaces the image; `rgba` holds width·height·4 bytes, bottom row first.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    Color GetPixel(int x, int y) const;

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;

    uint64_t version() const { return version_; }
    mutable std::unique_ptr<GpuResource> gpu;

    // Decodes a PNG (or any format stb_image reads) from a file. On failure returns null and,
    // when `error` is given, says why.
    static std::shared_ptr<Texture> LoadFile(const std::string& file, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadMemory(const uint8_t* data, size_t size,
                                               std::string* error = nullptr);
    static std::shared_ptr<Texture> Solid(const Color& c);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

// Writes bottom-row-first RGBA8 pixels as a PNG (top row first in the file, as viewers expect).
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace engine
