// The ghost of a mission's best run: the same plane model, pale and see-through, flown along a
// stored track by a puppet flight model (PlaneDollMovement) with nothing else on it: no
// collider, no side (no tag), no Target, so no gun, pilot, mark, objective or achievement can
// see it. Its gun and bombs only flash; a short pale wake follows it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/GhostTrack.h"

class PlaneDollMovement;
class SpriteAnimation;

class GhostPlane : public engine::Behaviour {
    SKY_COMPONENT(GhostPlane, engine::Behaviour)

public:
    static constexpr const char* NAME = "Ghost";
    // The tint and the opacity of every part of the model.
    static constexpr engine::Color TINT{0.80f, 0.90f, 1.0f, 0.42f};
    static constexpr float WAKE_SECONDS = 0.8f; // the pale trail it leaves

    engine::Ref<engine::GameObject> model; // hidden while the track has no plane
    engine::Ref<PlaneDollMovement> doll;
    engine::Ref<SpriteAnimation> gunFlash;  // optional
    engine::Ref<SpriteAnimation> bombFlash; // optional

    // A ghost made of the look of `plane` (an airplane template or any plane object: its
    // "Model" and "Flash" children are copied; a "Bay" child places the bomb flash) at the
    // scene's roots, hidden until the first FlyTo. Never null.
    static GhostPlane* Make(const engine::GameObject& plane, GhostTrack track);

    const GhostTrack& track() const { return track_; }
    // Places the ghost where the track has it at `seconds` of the mission's clock, and flashes
    // once per sample interval in which the run fired or bombed. Hidden where the track has no
    // plane (before its spawn, after its end).
    void FlyTo(float seconds);
    bool visible() const;
    int flashes() const { return flashes_; }

private:
    GhostTrack track_;
    size_t flashedInterval_ = static_cast<size_t>(-1);
    int flashes_ = 0;
};
