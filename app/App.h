// The application: picks the backends, loads the first scene and runs the frame loop.
#pragma once

#include "app/Options.h"

namespace engine {
class Platform;
class Runtime;
} // namespace engine

// Watches the frame loop from outside the game (the benchmarks' probe); nothing in the game
// depends on one being there.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // `frame` counts from 0.
    virtual void BeforeFrame(engine::Runtime& runtime, long frame) {
        (void)runtime;
        (void)frame;
    }
    // False ends the run after this frame, as --frames would.
    virtual bool AfterFrame(engine::Runtime& runtime, engine::Platform& platform, long frame) {
        (void)runtime;
        (void)platform;
        (void)frame;
        return true;
    }
};

// Runs the game (or the data check) with these options; returns the process's exit code.
int RunApp(const Options& options, FrameObserver* observer = nullptr);
