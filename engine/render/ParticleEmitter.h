#pragma once
// Particles in world space, drawn as camera-facing squares.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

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
    // The room its first particle would make (Reserve), made now.
    void PrepareAhead() override { Reserve(); }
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
    void Reserve();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float accumulator_ = 0.0f;
    uint32_t rng_ = 0x9E3779B9u;
    Mesh mesh_;
};

} // namespace engine
