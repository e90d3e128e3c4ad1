#pragma once
// The render world of a runtime: its running cameras and renderers, and the rendering of one
// picture. Per camera, in ascending depth (ties in creation order):
//
//   1. OnPreCull of the behaviours on the camera's object
//   2. culling: running renderer, layer in the mask, world bounds meeting the view volume
//      (touching counts)
//   3. OnPreRender; clear as the camera says
//   4. opaque renderers, nearest first where that cannot change the picture (see
//      FrontToBack), then transparent ones by the distance of their bounds' centre along the
//      camera's forward, farthest first, equal distances (within 1e-5) in hierarchy order
//   5. OnPostRender
//
// Winding: front faces run clockwise on screen. A renderer whose matrix has a negative
// determinant flips its own winding, and Graphics::invertCulling flips every renderer's.
//
// The registered renderers are kept in hierarchy order as they come and go and as subtrees
// move (the runtime tells of every move), so a rendering never walks the hierarchy. On a device
// that shows nothing (a headless run) the cameras' callbacks still run, but only the renderers
// whose visibility has been asked for are culled, and nothing is sorted or drawn.

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

struct Graphics {
    // The global inverted-culling switch: while on, counter-clockwise faces are the front ones.
    static bool invertCulling;
};

class RenderWorld final : public HierarchyListener {
public:
    explicit RenderWorld(Runtime& runtime);
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    uint64_t NextCameraIndex() { return ++cameraSeq_; }

    // Cameras in drawing order.
    const std::vector<Camera*>& SortedCameras();
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The running renderers, in hierarchy order.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The first running camera in hierarchy order whose object has this tag, or none.
    Camera* FirstCameraTagged(const std::string& tag) const;

    void Render(RenderDevice& device);
    // Renderings so far; a renderer drawn in the latest one is visible.
    uint64_t renderCount() const { return renderCount_; }
    // A renderer asks this the first time its visibility is wanted in a run that draws no
    // picture: whether the latest rendering's cameras see it. Culled at every rendering after.
    bool SeenByLastRendering(const Renderer& r) const;

    // Culling alone: does this camera draw that renderer (mask and view volume)?
    static bool Sees(const Camera& camera, const Renderer& renderer);
    // Hierarchy order of two renderers: their objects' order, then component order.
    static bool HierarchyBefore(const Renderer& a, const Renderer& b);
    static bool HierarchyBefore(const GameObject& a, const GameObject& b);

    void OnSubtreeMoved(GameObject& root) override;

private:
    struct Candidate {
        Renderer* renderer;
        float distance;
        const Mesh* mesh = nullptr; // prepared before the clear (opaque ones)
        // The prepared mesh's span along the camera's forward (opaque ones): nearest, farthest.
        float nearDepth = 0.0f, farDepth = 0.0f;
    };
    struct CameraCull {
        Mat4 viewProj;
        unsigned mask;
    };
    void RenderCamera(Camera& cam, RenderDevice& device);
    void CullWatched(Camera& cam);
    void Insert(Renderer* r);
    std::vector<Renderer*>::iterator Place(Renderer* r); // r's entry in renderers_
    static bool Drawable(const Renderer& r, unsigned mask);
    // Whether an opaque renderer's mesh, drawn with this view and projection, is sure to write
    // every pixel of the camera's picture.
    static bool CoversView(const Renderer& r, const Mesh& mesh, const Mat4& viewProj);
    // Puts the opaque candidates (in hierarchy order, their meshes prepared) nearest first, so
    // that depth testing rejects what is hidden before it is shaded. Only draws whose depth
    // spans are apart change places: an opaque pixel shows the nearest fragment, and only
    // fragments at one depth depend on the order, so the picture stays exactly the same.
    void FrontToBack(const Mat4& view);
    // Where the latest rendering is: its number and the cameras that have culled in it so far
    // (one past the latest rendering when none runs).
    uint64_t CullPoint() const;

    Runtime& runtime_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> sortedCameras_;
    std::vector<Camera*> renderingCameras_;
    std::vector<Renderer*> renderers_;
    uint64_t cameraSeq_ = 0;
    uint64_t renderCount_ = 0;
    bool showsPicture_ = true; // of the latest rendering's device
    bool rendering_ = false;

    std::vector<Candidate> opaque_, transparent_, scratch_;
    std::vector<int> waitingOn_; // of FrontToBack: earlier overlapping draws not placed yet
    std::vector<CameraCull> lastCameras_; // the cameras that culled in the latest rendering
    std::vector<Renderer*> moved_;        // scratch of OnSubtreeMoved
};

} // namespace engine
