// The flight of one run of a mission as the ghost flies it again: the player's plane sampled at
// a fixed rate of the mission's clock (sample k at k / RATE seconds after the start), each
// sample its place in the play plane, the view-plane angle of its nose and whether it fired or
// bombed before the next one.
//
// Stored as text (the save keeps UTF-8 strings): base64 of
//   "SRGT", u16 version, u16 rate, i32 mission, i32 plane type, i32 score, u32 sample count,
//   count x 6 bytes of samples, u32 FNV-1a of every byte before it (all little-endian).
// A sample: i16 z and i16 y in 1/64 units (so +-512, beyond every map; the packed int of
// CompressUtils holds |z| <= 50 only, less than half the shortest map), u16 with the nose angle
// in its low 9 bits in CompressUtils' steps of 0.703 degrees, bit 9 fired, bit 10 bombed, bit 11
// the plane was there (none before the spawn or after its loss). A 5-minute run is 3000
// samples: 18 KB, 24 KB as text.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GhostTrack {
public:
    static constexpr int VERSION = 1;
    static constexpr int RATE = 10; // samples per second of mission time
    static constexpr float UNIT_STEPS = 64;
    // Thirty minutes: a longer run keeps its first thirty, and no stored text claiming more is
    // believed.
    static constexpr size_t MAX_SAMPLES = 30 * 60 * RATE;

    struct Sample {
        bool present = false;
        float z = 0, y = 0;
        float angle = 0; // degrees in [0, 360), counter-clockwise from +z, y up
        bool fired = false, bombed = false;
    };
    // Where the ghost is at a moment: forward is the nose's unit vector in the play plane.
    struct Pose {
        bool present = false;
        engine::Vec3 position{0};
        engine::Vec3 forward{0, 0, 1};
        bool fired = false, bombed = false; // in the sample interval the moment is in
        size_t interval = 0;                // the index of that interval's first sample
    };

    int mission = 0;
    int planeType = 0;
    int score = 0;
    std::vector<Sample> samples;

    // A plane's sample at that place and nose (only its y and z, and the nose's pitch in the
    // play plane, count), rounded to what the stored form holds.
    static Sample Make(engine::Vec3 position, engine::Vec3 forward);
    static Sample Rounded(const Sample& sample);
    static float AngleOf(engine::Vec3 forward);
    static engine::Vec3 ForwardOf(float angle);
    // The sample between two at fraction f of the way: places and angle (by the shorter way
    // round) blended; a plane there at one end only is where that end has it, from just after
    // the start to just before the end of the interval.
    static Sample Blend(const Sample& a, const Sample& b, float f);

    // Seconds the track covers: (count - 1) / RATE, 0 when empty.
    float duration() const;
    // The pose at `seconds` of the mission's clock; absent before 0 and after the last sample.
    Pose At(float seconds) const;

    std::string Encode() const;
    // The track a stored text holds, or none with `why` saying in a few words what is wrong
    // (not a track, another version, cut short, altered).
    static std::optional<GhostTrack> Decode(const std::string& text, std::string& why);

    static std::string Base64(const std::string& bytes);
    static std::optional<std::string> FromBase64(const std::string& text);
};
