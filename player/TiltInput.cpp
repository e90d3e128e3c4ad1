#include "player/TiltInput.h"

#include "engine/input/Input.h"

namespace {
// Tests pin a reading; otherwise the platform's input state is read.
bool g_pinned = false;
engine::Vec3 g_reading{0};
bool g_hasSource = false;
} // namespace

engine::Vec3 TiltInput::acceleration() {
    return g_pinned ? g_reading : engine::Input::acceleration();
}

bool TiltInput::hasTiltSource() {
    return g_pinned ? g_hasSource : engine::Input::hasTiltSource();
}

void TiltInput::Set(engine::Vec3 reading, bool hasSource) {
    g_pinned = true;
    g_reading = reading;
    g_hasSource = hasSource;
}

void TiltInput::UseDevice() {
    g_pinned = false;
}
