#pragma once
// The render world of a runtime: its running cameras and renderers, and the rendering of one
// picture. Per camera, in ascending depth (ties in creation order):
//
//   1. OnPreCull of the behaviours on the camera's object
//   2. culling: running renderer, layer in the mask, world bounds meeting the view volume
//      (touching counts)
//   3. OnPreRender; clear as the camera says
//   4. opaque renderers, then transparent ones by the distance of their bounds' centre along
//      the camera's forward, farthest first, equal distances (within 1e-5) in hierarchy order
//   5. OnPostRender
//
// Winding: front faces run clockwise on screen. A renderer whose matrix has a negative
// determinant flips its own winding, and Graphics::invertCulling flips every renderer's.

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class Runtime;

struct Graphics {
    // The global inverted-culling switch: while on, counter-clockwise faces are the front ones.
    static bool invertCulling;
};

class RenderWorld {
public:
    explicit RenderWorld(Runtime& runtime) : runtime_(runtime) {}

    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    uint64_t NextCameraIndex() { return ++cameraSeq_; }

    // Cameras in drawing order.
    std::vector<Camera*> SortedCameras() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void Render(RenderDevice& device);
    // Renderings so far; a renderer drawn in the latest one is visible.
    uint64_t renderCount() const { return renderCount_; }

    // Culling alone: does this camera draw that renderer (mask and view volume)?
    static bool Sees(const Camera& camera, const Renderer& renderer);

private:
    void RenderCamera(Camera& cam, RenderDevice& device);
    void RefreshHierarchyOrder();

    Runtime& runtime_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    uint64_t cameraSeq_ = 0;
    uint64_t renderCount_ = 0;

    struct Candidate {
        Renderer* renderer;
        float distance;
        size_t order;
    };
    std::vector<Candidate> opaque_, transparent_;
};

} // namespace engine
