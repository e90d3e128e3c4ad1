#pragma once
// Lines, trails and particles: renderers whose geometry is rebuilt for the camera that draws
// them (ribbons and billboards face the view). All three work in world space.

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A camera-facing ribbon through world points, one width and colour per point. Every
// triangle is wound clockwise for the viewer, so back-face culling keeps it.
void BuildRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const CameraView& view, Mesh& out);

class LineRenderer : public Renderer {
    SKY_COMPONENT(LineRenderer, Renderer)

    // With useWorldSpace off the positions are in the node's space.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int i, Vec3 p);
    Vec3 GetPosition(int i) const;
    void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;

private:
    std::vector<Vec3> WorldPoints() const;
    Mesh mesh_;
};

// Follows its node: records the world position every frame once the node has moved
// minVertexDistance from the last point, drops points older than `time` scaled seconds and
// fades from the start to the end colour (and width) with age.
class TrailRenderer : public Renderer {
    SKY_COMPONENT(TrailRenderer, Renderer)

    float time = 5.0f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() {
        points_.clear();
        hasLast_ = false;
    }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec3 GetPosition(int i) const { return points_.at(static_cast<size_t>(i)).position; }

    void LateUpdate() override;
    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void DropOld(double now);
    std::vector<Point> points_;
    Vec3 last_{0.0f};
    bool hasLast_ = false;
    Mesh mesh_;
};

// Emits camera-facing square particles from its node's world position along its forward axis
// (within a cone of `spread` degrees). Live particles move in world space: moving or turning
// the emitter later does not move them. Simulated in scaled time.
class ParticleEmitter : public Renderer {
    SKY_COMPONENT(ParticleEmitter, Renderer)

    // Particles per scaled second while playing.
    float emissionRate = 10.0f;
    float lifetime = 1.0f;
    float speed = 1.0f;
    float spread = 15.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vec3 gravity{0.0f};
    int maxParticles = 1000;
    bool playOnAwake = true;

    void Play() { playing_ = true; }
    // Emission ends; live particles run out their lives.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // n particles at once, playing or not.
    void Emit(int n);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Vec3 particlePosition(int i) const { return particles_.at(static_cast<size_t>(i)).position; }
    // Advances the particles by dt scaled seconds (the frame update does this by itself).
    void Simulate(float dt);

    void OnEnable() override;
    void LateUpdate() override;
    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
    };
    void Spawn(float age);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float accumulator_ = 0.0f;
    uint32_t rng_ = 0x9E3779B9u;
    Mesh mesh_;
};

} // namespace engine
