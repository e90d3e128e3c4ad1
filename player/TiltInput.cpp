#include "player/TiltInput.h"

namespace {
engine::Vec3 g_reading{0};
bool g_hasSource = false;
} // namespace

engine::Vec3 TiltInput::acceleration() {
    return g_reading;
}

bool TiltInput::hasTiltSource() {
    return g_hasSource;
}

void TiltInput::Set(engine::Vec3 reading, bool hasSource) {
    g_reading = reading;
    g_hasSource = hasSource;
}
