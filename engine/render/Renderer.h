#pragma once
// What draws an object: the base of mesh, line, trail and particle renderers. Its enabled flag
// is its visible flag. A renderer takes part in rendering while it is running (enabled, on an
// object active in hierarchy); templates never draw.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// What a renderer needs to know about the camera it is drawn for.
struct CameraView {
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
};

class Renderer : public Behaviour {
    SKY_COMPONENT(Renderer, Behaviour)

    // The asset (shared with every renderer that uses it).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m);
        ownMaterial_ = false;
    }
    // A private copy made on first access and kept; assigning one replaces it.
    Material& material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

    // Drawn by at least one camera in the last rendering.
    bool isVisible() const;
    // Culled by every rendering from now on, even one that draws no picture (a headless run),
    // so isVisible answers as with a picture. Call it before the renderer's first rendering
    // when its visibility will be asked for; the first isVisible does it too, but answers that
    // one question from the latest rendering's cameras and the renderer's present bounds.
    void WatchVisibility() const { visibilityWatched_ = true; }

    // Box around what is drawn, in world space; empty when there is nothing.
    virtual Aabb worldBounds() const = 0;
    // The mesh to draw for this camera (null for none) and the matrix to draw it with.
    virtual const Mesh* PrepareMesh(const CameraView& view) = 0;
    virtual Mat4 drawMatrix() const { return Mat4(1.0f); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownMaterial_ = false;
    bool registered_ = false;
    // Between which cameras of which renderings it was registered (RenderWorld::CullPoint).
    uint64_t presentFrom_ = 0, presentUntil_ = 0;
    // Asked for at least once: culled even by renderings that draw no picture.
    mutable bool visibilityWatched_ = false;
    mutable uint64_t drawnInRender_ = 0;
};

} // namespace engine
