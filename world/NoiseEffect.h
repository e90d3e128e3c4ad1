// The old-film overlay: a scratch line that trembles sideways and drifts slowly down, and dust
// that jumps to a new place several times a second. It runs on real time, so the film keeps
// flickering while the game is paused.
#pragma once

#include "core/Interval.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

class NoiseEffect : public engine::Behaviour {
    SKY_COMPONENT(NoiseEffect, engine::Behaviour)

public:
    static constexpr float RANGE_UPDATE_DELAY = 2; // seconds between trembling amplitudes
    static constexpr const char* LINE_TEXTURE = "_LineTex";
    static constexpr const char* DUST_TEXTURE = "_DustTex";

    std::shared_ptr<engine::Material> material; // the overlay's, with both slots
    float lineSpeed = 0.004f;                   // texture units per second, downward drift
    Interval lineVibrationRange{0, 0.004f};     // amplitude of the sideways trembling
    float lineVibrationSpeed = 10;              // radians per second of the trembling
    float dustUpdateSpeed = 10;                 // dust jumps per second

    // Runtime.
    engine::Vec2 lineOffset{0};
    float lastTime = 0;
    float dustUpdateTimer = 0;
    float dustUpdateDelay = 0;
    float timer = 0;
    float currentLineVibrationRange = 0;

    void Start() override;
    void Update() override;
    // Coming back from the background does not count the time away.
    void OnApplicationPause(bool paused) override;
};
