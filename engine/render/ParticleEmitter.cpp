#include "engine/render/ParticleEmitter.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace engine {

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

void ParticleEmitter::Reserve() {
    if (particles_.capacity() != 0) return;
    // Room at once for what a steady stream keeps alive (rate × lifetime) and a burst beside
    // it, so the list does not grow by doublings in play; pooled emitters keep it.
    const float steady = std::max(0.0f, emissionRate) * std::max(0.0f, lifetime);
    const int guess = static_cast<int>(std::min(steady * 1.25f + 16.0f, 4096.0f));
    particles_.reserve(static_cast<size_t>(std::clamp(guess, 1, std::max(1, maxParticles))));
}

void ParticleEmitter::Spawn(float age) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Reserve();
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
    // One set of lists for every emitter (drawing is the main thread's), copied into the mesh's
    // own storage: a frame's particles allocate nothing once the lists have grown.
    static std::vector<Vec3> v;
    static std::vector<Vec2> uv;
    static std::vector<Color> col;
    static std::vector<int> tri;
    v.clear();
    uv.clear();
    col.clear();
    tri.clear();
    v.reserve(particles_.size() * 4);
    uv.reserve(particles_.size() * 4);
    col.reserve(particles_.size() * 4);
    tri.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float f = p.age / p.life;
        float h = Fade(startSize, endSize, f) * 0.5f;
        Color c = FadeColor(startColor, endColor, f);
        Vec3 r = view.right * h, u = view.up * h;
        int base = static_cast<int>(v.size());
        // Bottom-left, top-left, top-right, bottom-right: clockwise for the viewer.
        v.insert(v.end(),
                 {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        col.insert(col.end(), {c, c, c, c});
        tri.insert(tri.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    mesh_.SetVertices(v);
    mesh_.SetUV(uv);
    mesh_.SetColors(col);
    // The same count of particles makes the same triangles: kept, not copied again.
    if (tri != mesh_.triangles()) mesh_.AssignTriangles(tri); // into the storage held
    return &mesh_;
}

} // namespace engine
