/*
 * Holds a run as evenly spaced samples, plays it back at any time and stores it as base64 text.
 * Make and Rounded snap a sample to the steps that Encode writes, so a track in memory matches its
 * stored form. At picks the interval for a time and lets Blend fill in between its two samples.
 * Decode checks size, header and checksum before it reads a sample, and on refusal gives the
 * reason in `why`.
 */
#include "missions/GhostTrack.h"

#include "core/CompressUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char MAGIC[4] = {'S', 'R', 'G', 'T'};
// Byte offsets: magic 0, version 4, rate 6, mission 8, plane type 12, score 16, sample count 20;
// 24 bytes in all. Encode writes in this order and Decode reads by these offsets, so they must
// change together.
constexpr size_t HEADER = 4 + 2 + 2 + 4 + 4 + 4 + 4;
// Two bytes each for z, y, and the angle with its flags.
constexpr size_t SAMPLE = 6;
constexpr size_t CHECKSUM = 4;

// The angle takes the low nine bits and the flags the three above; Decode refuses a sample with
// any higher bit set.
constexpr std::uint16_t ANGLE_BITS = 0x1ff;
constexpr std::uint16_t FIRED = 1 << 9;
constexpr std::uint16_t BOMBED = 1 << 10;
constexpr std::uint16_t PRESENT = 1 << 11;

// The 32-bit FNV-1a hash of the first `length` bytes, so Decode can leave out the checksum stored
// at the end.
std::uint32_t Fnv1a(const std::string& bytes, size_t length) {
    std::uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

// Writes the low byte first whatever the machine's own order: 0x0102 in two bytes becomes 02 01.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The caller must make sure that `at + bytes` lies within the string. The unsigned char cast
// matters: a byte of 0xff held in a signed char would otherwise fill the higher bytes with ones.
std::uint32_t Get(const std::string& in, size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// A place in 1/64 units, held inside the i16 range; a non-finite one is 0.
std::int16_t Steps(float value) {
    if (!std::isfinite(value)) return 0;
    // 1.51 becomes 96.64, rounded to step 97, which reads back as 1.515625. The clamp comes before
    // the cast because converting a float outside the integer's range is undefined; it limits
    // places to about 512 units either way.
    const float steps = std::round(value * GhostTrack::UNIT_STEPS);
    return static_cast<std::int16_t>(std::clamp(steps, -32767.f, 32767.f));
}

// The result must fit in ANGLE_BITS, since Encode sets the flag bits right above it.
std::uint16_t AngleSteps(float degrees) {
    return static_cast<std::uint16_t>(
        static_cast<std::uint32_t>(CompressUtils::CompressAngle(degrees)) >>
        CompressUtils::ANGLE_SHIFT);
}

float AngleFromSteps(std::uint16_t steps) {
    return CompressUtils::DecompressAngleDegrees(
        static_cast<int>(static_cast<std::uint32_t>(steps) << CompressUtils::ANGLE_SHIFT));
}

} // namespace

// Measured in the y-z plane: 0 faces +z, 90 straight up, 180 faces -z, and straight down comes out
// as -90, turned into 270. A direction without a usable y or z gives 0.
float GhostTrack::AngleOf(engine::Vec3 forward) {
    if (!std::isfinite(forward.y) || !std::isfinite(forward.z) ||
        (forward.y == 0 && forward.z == 0))
        return 0;
    float degrees = glm::degrees(std::atan2(forward.y, forward.z));
    if (degrees < 0) degrees += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in float; returning 0 keeps the
    // result below 360.
    return degrees >= 360 ? 0 : degrees;
}

engine::Vec3 GhostTrack::ForwardOf(float angle) {
    const float radians = glm::radians(angle);
    return engine::Vec3(0, std::sin(radians), std::cos(radians));
}

GhostTrack::Sample GhostTrack::Make(engine::Vec3 position, engine::Vec3 forward) {
    Sample s;
    s.present = true;
    s.z = position.z;
    s.y = position.y;
    s.angle = AngleOf(forward);
    return Rounded(s);
}

GhostTrack::Sample GhostTrack::Rounded(const Sample& sample) {
    Sample s = sample;
    s.z = Steps(sample.z) / UNIT_STEPS;
    s.y = Steps(sample.y) / UNIT_STEPS;
    s.angle = AngleFromSteps(AngleSteps(sample.angle));
    return s;
}

GhostTrack::Sample GhostTrack::Blend(const Sample& a, const Sample& b, float f) {
    // A missing plane has no place to blend from, so the present sample is used whole: a spawning
    // plane appears at b's place as soon as f is above 0, and a vanishing one holds a's place
    // until f reaches 1.
    if (!a.present) return f > 0 && b.present ? b : a;
    if (!b.present) return f < 1 ? a : b;
    Sample s = a;
    s.z = a.z + (b.z - a.z) * f;
    s.y = a.y + (b.y - a.y) * f;
    // Takes the shorter way round: from 350 to 10 the sum is 200, so the turn is 20, not -340.
    // Halfway, the next line gives 350 + 10 + 360 = 720, which wraps to 0. The added 540 keeps
    // fmod's argument positive for angles from 0 up to 360.
    float turn = std::fmod(b.angle - a.angle + 540.f, 360.f) - 180.f;
    s.angle = std::fmod(a.angle + turn * f + 360.f, 360.f);
    return s;
}

float GhostTrack::duration() const {
    // Samples mark the ends of intervals, so 31 of them span 30 intervals and a single one lasts 0
    // seconds.
    return samples.empty() ? 0.f : static_cast<float>(samples.size() - 1) / RATE;
}

GhostTrack::Pose GhostTrack::At(float seconds) const {
    Pose pose;
    // The time must be checked before it is cast to an index below, as a negative or non-finite
    // value has no valid one.
    if (samples.empty() || !std::isfinite(seconds) || seconds < 0) return pose;
    const float at = seconds * RATE;
    const size_t last = samples.size() - 1;
    // A clock summed from frame times runs a little off the sample times: a hundredth of a
    // sample past the last one is still the last one.
    if (at > static_cast<float>(last) + 0.01f) return pose;
    // At the last sample, or within the tolerance past it, i and its successor are both `last`, so
    // Blend gets the same sample twice and the ghost holds its final place.
    const size_t i = std::min(static_cast<size_t>(at), last);
    const Sample& a = samples[i];
    const Sample& b = samples[std::min(i + 1, last)];
    const Sample s = Blend(a, b, std::min(at - static_cast<float>(i), 1.f));
    pose.present = s.present;
    pose.position = engine::Vec3(0, s.y, s.z);
    pose.forward = ForwardOf(s.angle);
    // The shots come from the interval's first sample, not from the blend, so they stay the same
    // throughout interval i. GhostPlane::FlyTo compares `interval` to flash once for each.
    pose.fired = a.fired;
    pose.bombed = a.bombed;
    pose.interval = i;
    return pose;
}

std::string GhostTrack::Encode() const {
    // Samples past MAX_SAMPLES are dropped, since Decode refuses a larger count.
    const size_t count = std::min(samples.size(), MAX_SAMPLES);
    std::string bytes(MAGIC, sizeof MAGIC);
    Put(bytes, VERSION, 2);
    Put(bytes, RATE, 2);
    Put(bytes, static_cast<std::uint32_t>(mission), 4);
    Put(bytes, static_cast<std::uint32_t>(planeType), 4);
    Put(bytes, static_cast<std::uint32_t>(score), 4);
    Put(bytes, static_cast<std::uint32_t>(count), 4);
    for (size_t i = 0; i < count; ++i) {
        const Sample& s = samples[i];
        Put(bytes, static_cast<std::uint16_t>(Steps(s.z)), 2);
        Put(bytes, static_cast<std::uint16_t>(Steps(s.y)), 2);
        std::uint16_t bits = AngleSteps(s.angle);
        if (s.fired) bits |= FIRED;
        if (s.bombed) bits |= BOMBED;
        if (s.present) bits |= PRESENT;
        Put(bytes, bits, 2);
    }
    // The hash is computed before Put appends it, so it covers everything from the magic to the
    // last sample.
    Put(bytes, Fnv1a(bytes, bytes.size()), 4);
    return Base64(bytes);
}

std::optional<GhostTrack> GhostTrack::Decode(const std::string& text, std::string& why) {
    // The longest text a believable track can be, so a huge foreign value is never decoded.
    constexpr size_t LONGEST = (HEADER + MAX_SAMPLES * SAMPLE + CHECKSUM + 2) / 3 * 4;
    if (text.size() > LONGEST) {
        why = "it is longer than any track (" + std::to_string(text.size()) + " characters)";
        return std::nullopt;
    }
    const std::optional<std::string> decoded = FromBase64(text);
    if (!decoded) {
        why = "it is not a ghost track (not base64 text)";
        return std::nullopt;
    }
    const std::string& bytes = *decoded;
    // The size test comes first so that memcmp never reads past a short string.
    if (bytes.size() < sizeof MAGIC || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        why = "it is not a ghost track";
        return std::nullopt;
    }
    // From here on the header can be read without running past the end.
    if (bytes.size() < HEADER + CHECKSUM) {
        why = "it is cut short (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    // Checked ahead of size and checksum, so a track of another version is reported as such and
    // not as damaged.
    const std::uint32_t version = Get(bytes, 4, 2);
    if (version != VERSION) {
        why = "it is track version " + std::to_string(version) + "; this game reads version " +
              std::to_string(VERSION);
        return std::nullopt;
    }
    const std::uint32_t rate = Get(bytes, 6, 2);
    if (rate != RATE) {
        why = "it was sampled " + std::to_string(rate) + " times a second, not " +
              std::to_string(RATE);
        return std::nullopt;
    }
    const std::uint32_t count = Get(bytes, 20, 4);
    // Bounding the count first keeps the size computed below, and the later reserve, within what a
    // full track needs.
    if (count > MAX_SAMPLES) {
        why = "it claims " + std::to_string(count) + " samples, more than any run holds";
        return std::nullopt;
    }
    // Ten samples take 24 + 60 + 4 = 88 bytes. The size must match exactly, which keeps each later
    // read inside the string.
    const size_t expected = HEADER + count * SAMPLE + CHECKSUM;
    if (bytes.size() != expected) {
        why = (bytes.size() < expected ? "it is cut short (" : "it has bytes past its end (") +
              std::to_string(bytes.size()) + " bytes for " + std::to_string(count) +
              " samples, which take " + std::to_string(expected) + ")";
        return std::nullopt;
    }
    if (Get(bytes, expected - CHECKSUM, 4) != Fnv1a(bytes, expected - CHECKSUM)) {
        why = "it was altered (its checksum does not match)";
        return std::nullopt;
    }
    GhostTrack track;
    track.mission = static_cast<std::int32_t>(Get(bytes, 8, 4));
    track.planeType = static_cast<std::int32_t>(Get(bytes, 12, 4));
    track.score = static_cast<std::int32_t>(Get(bytes, 16, 4));
    track.samples.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = HEADER + i * SAMPLE;
        const std::uint16_t bits = static_cast<std::uint16_t>(Get(bytes, at + 4, 2));
        if (bits & ~(ANGLE_BITS | FIRED | BOMBED | PRESENT)) {
            why = "sample " + std::to_string(i) + " has bits no track sets";
            return std::nullopt;
        }
        Sample s;
        // The cast to a signed 16-bit value brings back the sign: 0xffc0 is -64 steps, so -1 unit.
        s.z = static_cast<std::int16_t>(Get(bytes, at, 2)) / UNIT_STEPS;
        s.y = static_cast<std::int16_t>(Get(bytes, at + 2, 2)) / UNIT_STEPS;
        s.angle = AngleFromSteps(bits & ANGLE_BITS);
        s.fired = bits & FIRED;
        s.bombed = bits & BOMBED;
        s.present = bits & PRESENT;
        track.samples.push_back(s);
    }
    return track;
}

namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Each three bytes become four characters of six bits. A short last group is filled with zero bits
// and padded: the single byte "M" gives "TQ==".
std::string GhostTrack::Base64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // n bytes need n + 1 characters; the rest of the four are padding.
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? ALPHABET[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> GhostTrack::FromBase64(const std::string& text) {
    // An empty text passes and gives an empty string, which Decode then refuses for lacking the
    // magic.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t v = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding only at the very end, at most two.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                // Shifting for padding too keeps the real bits at the positions the byte loop
                // below expects.
                v <<= 6;
                continue;
            }
            // strchr would match the alphabet's closing zero, so a zero character is ruled out
            // first.
            const char* at = c ? std::strchr(ALPHABET, c) : nullptr;
            // A letter after padding is refused, as in "TQ=A"; so is a misplaced "=", which is not
            // in the alphabet.
            if (!at || pad) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(at - ALPHABET);
        }
        // Each padding character stands for one byte fewer: "TQ==" has two, so only one byte comes
        // out.
        for (int k = 0; k < 3 - pad; ++k)
            out += static_cast<char>((v >> (16 - 8 * k)) & 0xff);
    }
    return out;
}
