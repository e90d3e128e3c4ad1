#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Aabb PointBounds(const std::vector<Vec3>& pts, float pad) {
    Aabb b;
    for (const Vec3& p : pts)
        b.Encapsulate(p);
    b.Expand(pad);
    return b;
}

// Front faces are clockwise on screen: their cross product points back at the viewer.
void PushTriangle(std::vector<int>& tri, const std::vector<Vec3>& v, int a, int b, int c,
                  const Vec3& forward) {
    Vec3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(n, forward) > 0.0f) std::swap(b, c);
    tri.insert(tri.end(), {a, b, c});
}

} // namespace

void BuildRibbon(const std::vector<Vec3>& pts, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const CameraView& view, Mesh& out) {
    const size_t n = pts.size();
    if (n < 2) {
        if (!out.vertices().empty()) out.Clear();
        return;
    }
    std::vector<Vec3> v(n * 2);
    std::vector<Vec2> uv(n * 2);
    std::vector<Color> col(n * 2);
    for (size_t i = 0; i < n; ++i) {
        Vec3 t = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
        Vec3 side = glm::cross(t, view.forward);
        float len = glm::length(side);
        // A segment along the view shows as a point; any side will do.
        side = len > 1e-6f ? side / len : view.up;
        side *= widths[i] * 0.5f;
        v[2 * i] = pts[i] - side;
        v[2 * i + 1] = pts[i] + side;
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        uv[2 * i] = Vec2(u, 0.0f);
        uv[2 * i + 1] = Vec2(u, 1.0f);
        col[2 * i] = col[2 * i + 1] = colors[i];
    }
    std::vector<int> tri;
    tri.reserve((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = static_cast<int>(2 * i);
        PushTriangle(tri, v, a, a + 1, a + 3, view.forward);
        PushTriangle(tri, v, a + 3, a + 2, a, view.forward);
    }
    out.SetVertices(std::move(v));
    out.SetUV(std::move(uv));
    out.SetColors(std::move(col));
    out.SetTriangles(std::move(tri));
}

// --- LineRenderer -------------------------------------------------------------------------

SKY_REFLECT(LineRenderer) {
    SKY_FIELD(positions);
    SKY_FIELD(useWorldSpace);
    SKY_FIELD(startWidth);
    SKY_FIELD(endWidth);
    SKY_FIELD(startColor);
    SKY_FIELD(endColor);
}

void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < positions.size()) positions[i] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= positions.size()) return Vec3(0.0f);
    return positions[i];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions)
        out.push_back(transform().TransformPoint(p));
    return out;
}

Aabb LineRenderer::worldBounds() const {
    if (positions.size() < 2) return Aabb{};
    return PointBounds(WorldPoints(), std::max(startWidth, endWidth));
}

const Mesh* LineRenderer::PrepareMesh(const CameraView& view) {
    std::vector<Vec3> pts = WorldPoints();
    const size_t n = pts.size();
    std::vector<float> w(n);
    std::vector<Color> c(n);
    for (size_t i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        w[i] = Lerp(startWidth, endWidth, t);
        c[i] = LerpColor(startColor, endColor, t);
    }
    BuildRibbon(pts, w, c, view, mesh_);
    return &mesh_;
}

// --- TrailRenderer ------------------------------------------------------------------------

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
    std::vector<Vec3> pts;
    std::vector<float> w;
    std::vector<Color> c;
    auto add = [&](const Vec3& p, double born) {
        float f = time > 0.0f ? static_cast<float>((now - born) / time) : 1.0f;
        pts.push_back(p);
        w.push_back(Lerp(startWidth, endWidth, f));
        c.push_back(LerpColor(startColor, endColor, f));
    };
    // Newest first: the head at the node, then back along the recorded points.
    const Vec3 head = transform().position();
    if (emitting && !points_.empty() && points_.back().position != head) add(head, now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        add(it->position, it->born);
    BuildRibbon(pts, w, c, view, mesh_);
    return &mesh_;
}

// --- ParticleEmitter ----------------------------------------------------------------------

SKY_REFLECT(ParticleEmitter) {
    SKY_FIELD(emissionRate);
    SKY_FIELD(lifetime);
    SKY_FIELD(speed);
    SKY_FIELD(spread);
    SKY_FIELD(startSize);
    SKY_FIELD(endSize);
    SKY_FIELD(startColor);
    SKY_FIELD(endColor);
    SKY_FIELD(gravity);
    SKY_FIELD(maxParticles);
    SKY_FIELD(playOnAwake);
    r.Method("Play", &ParticleEmitter::Play);
    r.Method("Stop", &ParticleEmitter::Stop);
    r.Method("Clear", &ParticleEmitter::Clear);
}

float ParticleEmitter::Random01() {
    // xorshift32: each emitter its own stream, so particles never disturb the game's draws.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777215.0f;
}

void ParticleEmitter::Spawn(float age) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    // Uniform over the spherical cap of half-angle `spread` around forward.
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    const float cosT = 1.0f - Random01() * (1.0f - cosMax);
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float phi = Random01() * 6.2831853f;
    const Vec3 dir =
        t.forward() * cosT + (t.right() * std::cos(phi) + t.up() * std::sin(phi)) * sinT;
    Particle p{t.position(), dir * speed, 0.0f, std::max(lifetime, 1e-4f)};
    // Born `age` seconds ago within this step: already on its way.
    p.position += p.velocity * age;
    p.age = age;
    particles_.push_back(p);
}

void ParticleEmitter::Emit(int n) {
    for (int i = 0; i < n; ++i)
        Spawn(0.0f);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_ || emissionRate <= 0.0f) return;
    accumulator_ += emissionRate * dt;
    int n = static_cast<int>(accumulator_);
    accumulator_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        Spawn(dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(n));
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleEmitter::LateUpdate() {
    Simulate(Time::deltaTime());
}

Aabb ParticleEmitter::worldBounds() const {
    if (particles_.empty()) return Aabb{};
    Aabb b;
    for (const Particle& p : particles_)
        b.Encapsulate(p.position);
    b.Expand(std::max(startSize, endSize));
    return b;
}

const Mesh* ParticleEmitter::PrepareMesh(const CameraView& view) {
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<Color> col;
    std::vector<int> tri;
    v.reserve(particles_.size() * 4);
    uv.reserve(particles_.size() * 4);
    col.reserve(particles_.size() * 4);
    tri.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float f = p.age / p.life;
        float h = Lerp(startSize, endSize, f) * 0.5f;
        Color c = LerpColor(startColor, endColor, f);
        Vec3 r = view.right * h, u = view.up * h;
        int base = static_cast<int>(v.size());
        // Bottom-left, top-left, top-right, bottom-right: clockwise for the viewer.
        v.insert(v.end(),
                 {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        col.insert(col.end(), {c, c, c, c});
        tri.insert(tri.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    mesh_.SetVertices(std::move(v));
    mesh_.SetUV(std::move(uv));
    mesh_.SetColors(std::move(col));
    mesh_.SetTriangles(std::move(tri));
    return &mesh_;
}

} // namespace engine
