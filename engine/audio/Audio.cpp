#include "engine/audio/Audio.h"

namespace engine {

namespace {
float g_masterVolume = 1;
} // namespace

void Audio::SetMasterVolume(float v) {
    g_masterVolume = v;
}
float Audio::masterVolume() {
    return g_masterVolume;
}

} // namespace engine
