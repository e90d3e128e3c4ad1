// skyreel_soundgen OUT_DIR [NAME ...]: writes OUT_DIR/<NAME>.wav for the named sounds, or for
// every sound when no name is given.
#include "tools/soundgen/Synth.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyreel_soundgen OUT_DIR [NAME ...]\n");
        return 2;
    }
    try {
        if (argc == 2)
            for (const soundgen::SoundEntry& e : soundgen::AllSounds())
                soundgen::WriteWav(e.build(), argv[1], e.name);
        for (int i = 2; i < argc; ++i)
            soundgen::WriteWav(soundgen::BuildSound(argv[i]), argv[1], argv[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyreel_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
