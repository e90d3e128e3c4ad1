#pragma once
// What the renderer asks of a graphics backend: clear a view, draw one mesh with one material,
// read the picture back. The GL 3.3 device lives with the SDL backend; the null device records
// the draws so that culling and draw order can be tested without a GPU.

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

// Pixels of the framebuffer, origin at the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    // Front faces are clockwise on screen unless this is set (a mirrored node, or the
    // inverted-culling switch; both together cancel). Ignored by both-faces materials.
    bool frontFacesCounterClockwise = false;
    // The camera's sepia toning, 0..1 (Camera::filmTone).
    float tone = 0.0f;
};

// What a device did in its current frame (from BeginFrame on), to find where a frame's time goes.
struct RenderCounts {
    int drawCalls = 0;
    int clears = 0;        // clear operations sent to the driver
    int stateChanges = 0;  // program, blend, cull, vertex array and texture binds
    int uniformWrites = 0; // uniform values sent
    int meshUploads = 0;   // vertex and index buffers filled
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // False when nobody will ever see what is drawn (a headless run): the render world then
    // keeps only what behaviours can observe of a rendering and draws nothing.
    virtual bool showsPicture() const { return true; }

    // Starts a frame whose picture covers `picture` of a framebuffer of `fbWidth` × `fbHeight`;
    // the bars around the picture are black.
    virtual void BeginFrame(int fbWidth, int fbHeight, const PixelRect& picture) = 0;
    // Clears the picture (never the bars).
    virtual void Clear(bool color, const Color& c, bool depth) = 0;
    // Clears the depth for a camera whose opaque draws will cover every pixel of the picture
    // (a full-screen sky): no colour clear, and the colour the picture had before does not
    // matter either, so a device may skip its own start of the frame's colour.
    virtual void ClearDepthUnderCover() { Clear(false, Color{}, true); }
    virtual void Draw(const DrawItem& item) = 0;
    virtual void EndFrame() = 0;
    // The last frame's picture, RGBA8, bottom row first. False when there is none.
    virtual bool ReadPicture(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    // The current (or, after EndFrame, the last) frame's counts.
    const RenderCounts& counts() const { return counts_; }

    // Light of the flat-lit shader: direction toward the light in world space, and the share of
    // colour that faces turned away from it keep.
    void SetLight(const Vec3& towardLight, float ambient) {
        lightDirection = towardLight;
        lightAmbient = ambient;
    }
    Vec3 lightDirection{0.45f, 0.8f, -0.4f};
    float lightAmbient = 0.45f;

protected:
    RenderCounts counts_;
};

// Draws nothing; remembers what it was asked to draw in the current frame.
class NullRenderDevice : public RenderDevice {
public:
    struct Record {
        const Mesh* mesh;
        const Material* material;
        Mat4 model;
        bool frontFacesCounterClockwise;
        float tone;
    };
    bool showsPicture() const override { return recording; }
    void BeginFrame(int, int, const PixelRect&) override {
        draws.clear();
        clears = 0;
        colourClears = 0;
        counts_ = {};
    }
    void Clear(bool color, const Color&, bool) override {
        ++clears;
        colourClears += color ? 1 : 0;
        ++counts_.clears;
    }
    void Draw(const DrawItem& item) override {
        ++counts_.drawCalls;
        draws.push_back(
            {item.mesh, item.material, item.model, item.frontFacesCounterClockwise, item.tone});
    }
    void EndFrame() override {}
    bool ReadPicture(std::vector<uint8_t>&, int&, int&) override { return false; }

    std::vector<Record> draws;
    int clears = 0;
    int colourClears = 0; // of those, the ones that filled the colour
    // Whether draws are recorded (and so culled and sorted) at all.
    bool recording = true;
};

} // namespace engine
