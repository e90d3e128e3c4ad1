/*
 * Advances the frame clock and hands its values to behaviours as floats. BeginFrame derives each
 * delta from one real-time sample, and the getters read the clock of the current Runtime. A new
 * time scale waits in pendingTimeScale until the next BeginFrame.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realNow) {
    ++frameCount;
    if (zeroNextDelta) {
        unscaledDelta = 0;
        zeroNextDelta = false;
    } else {
        unscaledDelta = std::max(0.0, realNow - lastRealtime);
    }
    lastRealtime = realNow;
    realtime = realNow;
    timeScale = pendingTimeScale;
    // A 0.5 s hitch at scale 2 gives 1/3 * 2, about 0.667 s, while unscaledDelta stays 0.5.
    delta = std::min(unscaledDelta, kMaxDelta) * timeScale;
    time += delta;
}

namespace {
const Clock& clock() {
    return Runtime::Current().clock();
}
} // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedDelta : c.delta);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDelta);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(clock().fixedDelta);
}
float Time::time() {
    return static_cast<float>(clock().time);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtime);
}
float Time::timeScale() {
    // The pending scale, so a caller reads back what it has just set.
    return static_cast<float>(clock().pendingTimeScale);
}
void Time::setTimeScale(float scale) {
    Runtime::Current().clock().pendingTimeScale = std::max(0.0f, scale);
}
uint64_t Time::frameCount() {
    return clock().frameCount;
}

} // namespace engine
