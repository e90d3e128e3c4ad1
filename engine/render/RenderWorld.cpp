#include "engine/render/RenderWorld.h"

#include "engine/core/HierarchyOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace engine {

bool Graphics::invertCulling = false;

namespace {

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

// Stable sort into place with a scratch buffer the caller keeps (no allocation once it has
// grown): insertion-sorted runs, then merges.
template <class T, class Less>
void StableSort(std::vector<T>& v, std::vector<T>& scratch, Less less) {
    const size_t n = v.size();
    constexpr size_t RUN = 8;
    for (size_t start = 0; start < n; start += RUN) {
        const size_t end = std::min(n, start + RUN);
        for (size_t i = start + 1; i < end; ++i) {
            T x = v[i];
            size_t j = i;
            for (; j > start && less(x, v[j - 1]); --j)
                v[j] = v[j - 1];
            v[j] = x;
        }
    }
    if (n <= RUN) return;
    scratch.resize(n);
    T* from = v.data();
    T* to = scratch.data();
    for (size_t width = RUN; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            size_t a = lo, b = mid, k = lo;
            while (a < mid && b < hi)
                to[k++] = less(from[b], from[a]) ? from[b++] : from[a++];
            while (a < mid)
                to[k++] = from[a++];
            while (b < hi)
                to[k++] = from[b++];
        }
        std::swap(from, to);
    }
    if (from != v.data()) std::copy(from, from + n, v.data());
}

// A cull point: the rendering's number above, the camera's place in it below.
constexpr int CAMERA_BITS = 16;

size_t ComponentIndex(const Component& c) {
    const auto& list = c.gameObject().components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return i;
    return list.size();
}

} // namespace

RenderWorld::RenderWorld(Runtime& runtime) : runtime_(runtime) {
    RuntimeHooks::AddHierarchyListener(runtime_, this);
}

RenderWorld::~RenderWorld() {
    RuntimeHooks::RemoveHierarchyListener(runtime_, this);
}

// --- hierarchy order ------------------------------------------------------------------------

bool RenderWorld::HierarchyBefore(const GameObject& a, const GameObject& b) {
    return HierarchyOrderBefore(a, b);
}

bool RenderWorld::HierarchyBefore(const Renderer& a, const Renderer& b) {
    if (&a.gameObject() == &b.gameObject()) return ComponentIndex(a) < ComponentIndex(b);
    return HierarchyBefore(a.gameObject(), b.gameObject());
}

void RenderWorld::Insert(Renderer* r) {
    auto at = std::upper_bound(
        renderers_.begin(), renderers_.end(), r,
        [](const Renderer* x, const Renderer* y) { return HierarchyBefore(*x, *y); });
    renderers_.insert(at, r);
}

void RenderWorld::OnSubtreeMoved(GameObject& root) {
    if (renderers_.empty()) return;
    // The moved subtree's renderers leave their old places and come back at their new ones;
    // everything else keeps its relative order.
    moved_.clear();
    root.VisitSubtree(true, [&](const GameObject& o) {
        for (const auto& c : o.components())
            if (c->GetType().Is(Renderer::StaticType())) {
                auto* r = static_cast<Renderer*>(c.get());
                if (r->registered_) moved_.push_back(r);
            }
        return true;
    });
    if (moved_.empty()) return;
    for (Renderer* r : moved_)
        renderers_.erase(std::find(renderers_.begin(), renderers_.end(), r));
    for (Renderer* r : moved_)
        Insert(r);
}

// --- registration ---------------------------------------------------------------------------

void RenderWorld::Register(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderWorld::Unregister(Camera* c) {
    std::erase(cameras_, c);
}
uint64_t RenderWorld::CullPoint() const {
    return rendering_ ? (renderCount_ << CAMERA_BITS) | lastCameras_.size()
                      : (renderCount_ + 1) << CAMERA_BITS;
}

void RenderWorld::Register(Renderer* r) {
    if (r->registered_) return;
    r->registered_ = true;
    r->presentFrom_ = CullPoint();
    r->presentUntil_ = UINT64_MAX;
    Insert(r);
}
void RenderWorld::Unregister(Renderer* r) {
    if (!r->registered_) return;
    r->registered_ = false;
    r->presentUntil_ = CullPoint();
    renderers_.erase(Place(r));
}

// The list is in hierarchy order and r has not moved since it was put in (a move re-places it),
// so a binary search finds it; the linear search is the safety net, never the rule.
std::vector<Renderer*>::iterator RenderWorld::Place(Renderer* r) {
    auto at = std::lower_bound(
        renderers_.begin(), renderers_.end(), r,
        [](const Renderer* x, const Renderer* y) { return HierarchyBefore(*x, *y); });
    if (at != renderers_.end() && *at == r) return at;
    return std::find(renderers_.begin(), renderers_.end(), r);
}

const std::vector<Camera*>& RenderWorld::SortedCameras() {
    // Depth is a public field that may change at any time: sort every time, in place.
    sortedCameras_.assign(cameras_.begin(), cameras_.end());
    for (size_t i = 1; i < sortedCameras_.size(); ++i) {
        Camera* c = sortedCameras_[i];
        size_t j = i;
        for (; j > 0; --j) {
            const Camera* p = sortedCameras_[j - 1];
            const bool before = c->depth != p->depth ? c->depth < p->depth
                                                     : c->creationIndex() < p->creationIndex();
            if (!before) break;
            sortedCameras_[j] = sortedCameras_[j - 1];
        }
        sortedCameras_[j] = c;
    }
    return sortedCameras_;
}

Camera* RenderWorld::FirstCameraTagged(const std::string& tag) const {
    Camera* found = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled() || !c->gameObject().CompareTag(tag)) continue;
        if (!found) {
            found = c;
        } else if (&c->gameObject() == &found->gameObject()
                       ? ComponentIndex(*c) < ComponentIndex(*found)
                       : HierarchyBefore(c->gameObject(), found->gameObject())) {
            found = c;
        }
    }
    return found;
}

// --- culling --------------------------------------------------------------------------------

bool RenderWorld::Drawable(const Renderer& r, unsigned mask) {
    if (((mask >> r.gameObject().layer()) & 1u) == 0) return false;
    return r.sharedMaterial() != nullptr;
}

bool RenderWorld::CoversView(const Renderer& r, const Mesh& mesh, const Mat4& viewProj) {
    const Material* m = r.sharedMaterial().get();
    // Both faces drawn, so neither winding nor mirroring can hide it.
    if (!m || m->transparent() || m->cull != CullMode::Off) return false;
    std::array<Vec3, 4> corners;
    if (!mesh.TilesRectangle(corners)) return false;
    const Mat4 toClip = viewProj * r.drawMatrix();
    Vec2 ndc[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 p = toClip * Vec4(corners[static_cast<size_t>(i)], 1.0f);
        // In front and between the near and far planes at every corner, so nowhere clipped.
        if (!(p.w > 0.0f) || p.z < -p.w || p.z > p.w) return false;
        ndc[i] = Vec2(p) / p.w;
    }
    // The rectangle projects to a convex quad; the view's corners (a hair outside, for the
    // pixels on its edge) must all lie inside it.
    auto cross = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float orientation = cross(ndc[0], ndc[1], ndc[2]);
    constexpr float EDGE = 1.001f;
    for (Vec2 p : {Vec2(-EDGE, -EDGE), Vec2(-EDGE, EDGE), Vec2(EDGE, EDGE), Vec2(EDGE, -EDGE)})
        for (int i = 0; i < 4; ++i)
            if (cross(ndc[i], ndc[(i + 1) % 4], p) * orientation <= 0.0f) return false;
    return true;
}

bool RenderWorld::Sees(const Camera& camera, const Renderer& r) {
    const int layer = r.gameObject().layer();
    if (((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) == 0) return false;
    return BoxInView(r.worldBounds(), camera.projectionMatrix() * camera.worldToCameraMatrix());
}

bool RenderWorld::SeenByLastRendering(const Renderer& r) const {
    // Only the cameras that culled while the renderer was registered could have drawn it.
    const uint64_t first = renderCount_ << CAMERA_BITS;
    for (size_t i = 0; i < lastCameras_.size(); ++i) {
        const uint64_t at = first | i;
        if (at < r.presentFrom_ || at >= r.presentUntil_) continue;
        const CameraCull& c = lastCameras_[i];
        if (Drawable(r, c.mask) && BoxInView(r.worldBounds(), c.viewProj)) return true;
    }
    return false;
}

// --- rendering ------------------------------------------------------------------------------

void RenderWorld::FrontToBack(const Mat4& view) {
    const size_t n = opaque_.size();
    // The placing below weighs every pair; past this many draws it would cost more than the
    // fill it saves, and the hierarchy order is as right.
    constexpr size_t MOST = 256;
    if (n < 2 || n > MOST) return;
    constexpr float INF = std::numeric_limits<float>::infinity();
    for (Candidate& c : opaque_) {
        const Aabb* b = c.mesh ? &c.mesh->bounds() : nullptr;
        if (!b || b->empty()) {
            c.nearDepth = INF; // draws nothing: anywhere will do
            c.farDepth = -INF;
            continue;
        }
        const Mat4 toView = view * c.renderer->drawMatrix();
        float lo = INF, hi = -INF;
        for (int i = 0; i < 8; ++i) {
            const float z =
                (toView * Vec4((i & 1) ? b->max.x : b->min.x, (i & 2) ? b->max.y : b->min.y,
                               (i & 4) ? b->max.z : b->min.z, 1.0f))
                    .z;
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
        if (!(lo <= hi)) { // not a number: it keeps its place among all the others
            c.nearDepth = -INF;
            c.farDepth = INF;
            continue;
        }
        // Wide enough for the rounding of the driver's own transform and of a depth buffer.
        const float margin = 1e-3f * std::max({1.0f, std::abs(lo), std::abs(hi)});
        c.nearDepth = lo - margin;
        c.farDepth = hi + margin;
    }
    auto overlap = [](const Candidate& a, const Candidate& b) {
        return a.nearDepth <= b.farDepth && b.nearDepth <= a.farDepth;
    };
    // Each draw waits for the earlier ones whose span meets its own; of those free to go, the
    // nearest goes first (ties in hierarchy order).
    waitingOn_.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            waitingOn_[i] += overlap(opaque_[i], opaque_[j]) ? 1 : 0;
    scratch_.clear();
    for (size_t placed = 0; placed < n; ++placed) {
        size_t best = n;
        for (size_t i = 0; i < n; ++i)
            if (waitingOn_[i] == 0 && (best == n || opaque_[i].nearDepth < opaque_[best].nearDepth))
                best = i;
        scratch_.push_back(opaque_[best]);
        waitingOn_[best] = -1;
        for (size_t k = best + 1; k < n; ++k)
            if (waitingOn_[k] > 0 && overlap(opaque_[k], opaque_[best])) --waitingOn_[k];
    }
    opaque_.swap(scratch_);
}

void RenderWorld::Render(RenderDevice& device) {
    ++renderCount_;
    showsPicture_ = device.showsPicture();
    lastCameras_.clear();
    // A camera callback may switch cameras on or off: this rendering goes by the list it began
    // with, as the picture of one moment.
    renderingCameras_.assign(SortedCameras().begin(), SortedCameras().end());
    rendering_ = true;
    for (Camera* cam : renderingCameras_)
        if (showsPicture_)
            RenderCamera(*cam, device);
        else
            CullWatched(*cam);
    rendering_ = false;
}

void RenderWorld::CullWatched(Camera& cam) {
    // What behaviours can see of a rendering without a picture: the camera callbacks, and
    // the visibility of the renderers that are asked about.
    GameObject& camObject = cam.gameObject();
    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject, [](Behaviour& b) { b.OnPreCull(); });
    if (!cam.isActiveAndEnabled()) return;
    const Mat4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    const unsigned mask = static_cast<unsigned>(cam.cullingMask);
    lastCameras_.push_back({viewProj, mask});
    for (Renderer* r : renderers_)
        if (r->visibilityWatched_ && Drawable(*r, mask) && BoxInView(r->worldBounds(), viewProj))
            r->drawnInRender_ = renderCount_;
    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject,
                                          [](Behaviour& b) { b.OnPreRender(); });
    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject,
                                          [](Behaviour& b) { b.OnPostRender(); });
}

void RenderWorld::RenderCamera(Camera& cam, RenderDevice& device) {
    GameObject& camObject = cam.gameObject();
    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject, [](Behaviour& b) { b.OnPreCull(); });
    if (!cam.isActiveAndEnabled()) return; // a before-cull callback may switch it off

    const Mat4 view = cam.worldToCameraMatrix();
    const Mat4 proj = cam.projectionMatrix();
    const Mat4 viewProj = proj * view;
    const CameraView cv = ViewOf(view);
    const unsigned mask = static_cast<unsigned>(cam.cullingMask);
    lastCameras_.push_back({viewProj, mask});

    // The renderers are in hierarchy order already, so both lists start in it.
    opaque_.clear();
    transparent_.clear();
    for (Renderer* r : renderers_) {
        if (!Drawable(*r, mask)) continue;
        const Aabb b = r->worldBounds();
        if (!BoxInView(b, viewProj)) continue;
        Candidate c{r, glm::dot(b.center() - cv.position, cv.forward)};
        (r->sharedMaterial()->transparent() ? transparent_ : opaque_).push_back(c);
    }
    // Farthest first; within 1e-5 the hierarchy order stands.
    StableSort(transparent_, scratch_, [](const Candidate& a, const Candidate& b) {
        return a.distance > b.distance + 1e-5f;
    });

    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject,
                                          [](Behaviour& b) { b.OnPreRender(); });
    // The opaque meshes are prepared before the clear: one that covers the whole view (a sky)
    // makes the colour clear pointless, as every pixel is written before anything blends.
    bool covered = false;
    for (Candidate& c : opaque_) {
        c.mesh = c.renderer->PrepareMesh(cv);
        if (!covered && c.mesh && cam.clearFlags == CameraClearFlags::Color)
            covered = CoversView(*c.renderer, *c.mesh, viewProj);
    }
    FrontToBack(view);
    switch (cam.clearFlags) {
    case CameraClearFlags::Color:
        if (covered)
            device.ClearDepthUnderCover();
        else
            device.Clear(true, cam.backgroundColor, true);
        break;
    case CameraClearFlags::Depth:
        device.Clear(false, cam.backgroundColor, true);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    auto draw = [&](const Candidate& c, const Mesh* mesh) {
        Renderer* r = c.renderer;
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
        draw(c, c.mesh);
    for (const Candidate& c : transparent_)
        draw(c, c.renderer->PrepareMesh(cv));

    RuntimeHooks::ForEachRunningBehaviour(runtime_, camObject,
                                          [](Behaviour& b) { b.OnPostRender(); });
}

} // namespace engine
