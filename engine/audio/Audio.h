// Engine audio: the master volume every sound is heard at (0 silences everything while
// playback goes on). Interim: only the value is kept until the audio backend lands.
#pragma once

namespace engine {

class Audio {
public:
    static void SetMasterVolume(float v);
    static float masterVolume();
};

} // namespace engine
