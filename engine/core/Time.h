// Engine core: the clocks. Kept in double precision; game code reads every clock as a float
// (the double rounded to nearest), so all reads within one frame compare equal.
//
// Per frame: unscaled frame time = the difference of two real-time samples (0 on the first
// frame, after a scene switch and after a return from the background); scaled frame time
// dt = min(unscaled, 1/3 s) * time scale; time since start = sum of dt. Physics runs in fixed
// steps of 0.02 s of scaled time, counted by StepCounter.
#pragma once

#include <cstdint>

namespace engine {

// Turns scaled frame times into a number of fixed physics steps. Pure, so it can be tested with
// scripted frame times.
class StepCounter {
public:
    explicit StepCounter(double step = 0.02) : step_(step) {}
    int Advance(double scaledDelta) {
        accumulator_ += scaledDelta;
        int n = 0;
        // The tolerance stops 1/60 s frames from dropping a step to rounding every few frames.
        while (accumulator_ >= step_ - 1e-6) {
            ++n;
            accumulator_ -= step_;
        }
        return n;
    }
    void Reset() { accumulator_ = 0; }
    double step() const { return step_; }

private:
    double step_;
    double accumulator_ = 0;
};

struct Clock {
    static constexpr double kMaxDelta = 1.0 / 3.0;

    double realtime = 0; // real time since start-up, sampled at the frame's start
    double lastRealtime = 0;
    bool zeroNextDelta = true; // first frame, after a switch, after the background
    double unscaledDelta = 0;
    double timeScale = 1;        // in force this frame
    double pendingTimeScale = 1; // takes effect from the next frame
    double delta = 0;            // scaled frame time
    double time = 0;             // time since start (scaled)
    double fixedDelta = 0.02;
    bool inFixedStep = false;
    uint64_t frameCount = 0;

    void BeginFrame(double realNow);
};

// What behaviours read. During physics steps (and their contacts and starts) deltaTime is the
// step duration.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale); // from the next frame; negative values read as 0
    static uint64_t frameCount();
};

} // namespace engine
