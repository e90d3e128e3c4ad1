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

struct PendingDecode;

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture() override;

    // Each of these first completes a decode left for later (see LoadDeferred).
    int width() const {
        Resolve();
        return width_;
    }
    int height() const {
        Resolve();
        return height_;
    }
    const std::vector<uint8_t>& pixels() const {
        Resolve();
        return pixels_;
    }
    bool valid() const {
        Resolve();
        return width_ > 0 && height_ > 0;
    }
    // False while the pixels of a deferred load are still to be decoded.
    bool decoded() const { return !pending_; }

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
    // Reads the file and checks its header now (a file that is no image it can read fails here,
    // as with LoadFile), and leaves the decoding of its pixels for later: on worker threads at
    // once when decoding ahead is on, else at first use. Pixels that turn out to be broken
    // leave the texture invalid (nothing to draw) and are reported as a resource error of
    // `shownAs` (the file as the player's data names it), once.
    static std::shared_ptr<Texture>
    LoadDeferred(const std::string& file, const std::string& shownAs, std::string* error = nullptr);
    // On for a run that draws: start-up then decodes in parallel while the scene loads, and the
    // first frame waits only for what it draws. Off (headless), nothing is decoded until used.
    static void SetDecodeAhead(bool on);
    static std::shared_ptr<Texture> Solid(const Color& c);

    void Finish() const override { Resolve(); }

private:
    void Resolve() const {
        if (pending_) ResolvePending();
    }
    void ResolvePending() const;

    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable std::shared_ptr<PendingDecode> pending_;
    uint64_t version_ = 1;
};

// Writes bottom-row-first RGBA8 pixels as a PNG (top row first in the file, as viewers expect).
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace engine
