#include "engine/render/RenderWorld.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdint>

namespace engine {

bool Graphics::invertCulling = false;

namespace {

template <class T>
void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Clip-space test of a world box: outside when all eight corners lie beyond one clip plane.
// Conservative for perspective, exact for orthographic boxes; touching counts as inside.
bool BoxInView(const Aabb& b, const Mat4& viewProj) {
    if (b.empty()) return false;
    Vec4 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = viewProj * Vec4((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                               (i & 4) ? b.max.z : b.min.z, 1.0f);
    constexpr float EPS = 1e-5f;
    for (int axis = 0; axis < 3; ++axis) {
        bool allAbove = true, allBelow = true;
        for (const Vec4& p : c) {
            float tol = EPS * std::max(1.0f, std::abs(p.w));
            if (p[axis] <= p.w + tol) allAbove = false;
            if (p[axis] >= -p.w - tol) allBelow = false;
        }
        if (allAbove || allBelow) return false;
    }
    return true;
}

CameraView ViewOf(const Mat4& view) {
    Mat4 inv = glm::inverse(view);
    CameraView v;
    v.right = glm::normalize(Vec3(inv[0]));
    v.up = glm::normalize(Vec3(inv[1]));
    v.forward = glm::normalize(Vec3(inv[2]));
    v.position = Vec3(inv[3]);
    return v;
}

} // namespace

void RenderWorld::Register(Camera* c) {
    Add(cameras_, c);
}
void RenderWorld::Unregister(Camera* c) {
    Remove(cameras_, c);
}
void RenderWorld::Register(Renderer* r) {
    Add(renderers_, r);
}
void RenderWorld::Unregister(Renderer* r) {
    Remove(renderers_, r);
}

std::vector<Camera*> RenderWorld::SortedCameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creationIndex() < b->creationIndex();
    });
    return out;
}

bool RenderWorld::Sees(const Camera& camera, const Renderer& r) {
    const int layer = r.gameObject().layer();
    if (((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) == 0) return false;
    return BoxInView(r.worldBounds(), camera.projectionMatrix() * camera.worldToCameraMatrix());
}

void RenderWorld::RefreshHierarchyOrder() {
    // Renderers enabled later in this rendering (by a camera callback) sort after the rest.
    for (Renderer* r : renderers_)
        r->hierarchyIndex_ = SIZE_MAX;
    size_t n = 0;
    runtime_.ForEachInHierarchyOrder([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) r->hierarchyIndex_ = n++;
        return true;
    });
}

void RenderWorld::Render(RenderDevice& device) {
    ++renderCount_;
    RefreshHierarchyOrder();
    for (Camera* cam : SortedCameras())
        RenderCamera(*cam, device);
}

void RenderWorld::RenderCamera(Camera& cam, RenderDevice& device) {
    GameObject& camObject = cam.gameObject();
    runtime_.ForEachRunningBehaviour(camObject, [](Behaviour& b) { b.OnPreCull(); });
    if (!cam.isActiveAndEnabled()) return; // a before-cull callback may switch it off

    const Mat4 view = cam.worldToCameraMatrix();
    const Mat4 proj = cam.projectionMatrix();
    const Mat4 viewProj = proj * view;
    const CameraView cv = ViewOf(view);
    const unsigned mask = static_cast<unsigned>(cam.cullingMask);

    opaque_.clear();
    transparent_.clear();
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        if (((mask >> r->gameObject().layer()) & 1u) == 0) continue;
        const Material* m = r->sharedMaterial().get();
        if (!m) continue;
        const Aabb b = r->worldBounds();
        if (!BoxInView(b, viewProj)) continue;
        Candidate c{r, glm::dot(b.center() - cv.position, cv.forward), r->hierarchyIndex_};
        (m->transparent() ? transparent_ : opaque_).push_back(c);
    }
    auto byHierarchy = [](const Candidate& a, const Candidate& b) { return a.order < b.order; };
    std::sort(opaque_.begin(), opaque_.end(), byHierarchy);
    std::sort(transparent_.begin(), transparent_.end(), byHierarchy);
    // Farthest first; within 1e-5 the hierarchy order from the sort above stands.
    std::stable_sort(
        transparent_.begin(), transparent_.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance > b.distance + 1e-5f; });

    runtime_.ForEachRunningBehaviour(camObject, [](Behaviour& b) { b.OnPreRender(); });
    switch (cam.clearFlags) {
    case CameraClearFlags::Color:
        device.Clear(true, cam.backgroundColor, true);
        break;
    case CameraClearFlags::Depth:
        device.Clear(false, cam.backgroundColor, true);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    auto draw = [&](const Candidate& c) {
        Renderer* r = c.renderer;
        const Mesh* mesh = r->PrepareMesh(cv);
        const Material* m = r->sharedMaterial().get();
        if (!mesh || !m) return;
        DrawItem item;
        item.mesh = mesh;
        item.material = m;
        item.model = r->drawMatrix();
        item.view = view;
        item.projection = proj;
        const bool mirroredNode = glm::determinant(item.model) < 0.0f;
        item.frontFacesCounterClockwise = mirroredNode != Graphics::invertCulling;
        item.tone = cam.filmTone;
        device.Draw(item);
        r->drawnInRender_ = renderCount_;
    };
    for (const Candidate& c : opaque_)
        draw(c);
    for (const Candidate& c : transparent_)
        draw(c);

    runtime_.ForEachRunningBehaviour(camObject, [](Behaviour& b) { b.OnPostRender(); });
}

} // namespace engine
