#pragma once
// The GL 3.3 core render device. Needs a current context (loaded through libepoxy) for its
// whole life. With `offscreen` set it draws into its own framebuffer object of the picture's
// size instead of the window's, so a hidden window still yields pixels to read back.

#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>

namespace engine {

class GlRenderDevice : public RenderDevice {
public:
    explicit GlRenderDevice(bool offscreen);
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    // False (with the reason) when a shader failed to build: the device then draws nothing.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void BeginFrame(int fbWidth, int fbHeight, const PixelRect& picture) override;
    void Clear(bool color, const Color& c, bool depth) override;
    void ClearDepthUnderCover() override;
    void Draw(const DrawItem& item) override;
    void EndFrame() override;
    bool ReadPicture(std::vector<uint8_t>& rgba, int& width, int& height) override;

    int drawCalls() const { return counts_.drawCalls; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool ok_ = false;
    std::string error_;
};

} // namespace engine
