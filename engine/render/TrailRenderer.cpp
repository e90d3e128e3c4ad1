#include "engine/render/TrailRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace engine {

SKY_REFLECT(TrailRenderer) {
    SKY_FIELD(time);
    SKY_FIELD(startWidth);
    SKY_FIELD(endWidth);
    SKY_FIELD(startColor);
    SKY_FIELD(endColor);
    SKY_FIELD(minVertexDistance);
    SKY_FIELD(emitting);
}

void TrailRenderer::DropOld(double now) {
    auto firstKept = std::find_if(points_.begin(), points_.end(),
                                  [&](const Point& p) { return now - p.born <= time; });
    points_.erase(points_.begin(), firstKept);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    DropOld(now);
    if (!emitting) return;
    const Vec3 p = transform().position();
    // Measured from the last recorded point even after it expired, so a trail that stands
    // still fades away instead of renewing itself.
    if (!hasLast_ || glm::distance(last_, p) >= minVertexDistance) {
        points_.push_back(Point{p, now});
        last_ = p;
        hasLast_ = true;
    }
}

Aabb TrailRenderer::worldBounds() const {
    if (points_.empty()) return Aabb{};
    Aabb b;
    for (const Point& p : points_)
        b.Encapsulate(p.position);
    if (emitting) b.Encapsulate(transform().position());
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

const Mesh* TrailRenderer::PrepareMesh(const CameraView& view) {
    const double now = Time::time();
    // Scratch shared by every trail (drawing is the main thread's): no allocation per frame.
    static std::vector<Vec3> pts;
    static std::vector<float> w;
    static std::vector<Color> c;
    pts.clear();
    w.clear();
    c.clear();
    auto add = [&](const Vec3& p, double born) {
        float f = time > 0.0f ? static_cast<float>((now - born) / time) : 1.0f;
        pts.push_back(p);
        w.push_back(Fade(startWidth, endWidth, f));
        c.push_back(FadeColor(startColor, endColor, f));
    };
    // Newest first: the head at the node, then back along the recorded points.
    const Vec3 head = transform().position();
    if (emitting && !points_.empty() && points_.back().position != head) add(head, now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        add(it->position, it->born);
    BuildRibbon(pts, w, c, view, mesh_);
    return &mesh_;
}

} // namespace engine
