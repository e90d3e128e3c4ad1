#pragma once
// The master volume, and how a 3D sound source's volume falls off with distance. The sources
// are AudioSource (engine/audio/AudioSource.h), the listener AudioListener.

namespace engine {

// The master volume every sound is heard at, 0..1 (0 silences everything while playback goes
// on). The same value as AudioListener::volume.
class Audio {
public:
    static void SetMasterVolume(float v);
    static float masterVolume();
};

// The share of a 3D source's volume heard at distance d.
float LinearRolloff(float d, float minDistance, float maxDistance);

} // namespace engine
