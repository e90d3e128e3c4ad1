// The ghost's track as stored: what it keeps of each sample, the pose between samples, and the
// stored texts it refuses.
#include "missions/GhostTrack.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vec3;

// Takes z before y, while Vec3 lists x, y, z: At(1, 2, 10) stands at {0, 2, 1}.
GhostTrack::Sample At(float z, float y, float angle, bool fired = false, bool bombed = false) {
    GhostTrack::Sample s;
    s.present = true;
    s.z = z;
    s.y = y;
    s.angle = angle;
    s.fired = fired;
    s.bombed = bombed;
    return s;
}

GhostTrack Track(std::vector<GhostTrack::Sample> samples) {
    GhostTrack t;
    t.mission = 7;
    t.planeType = 3;
    t.score = 1234;
    t.samples = std::move(samples);
    return t;
}

// 32-bit FNV-1a: xor first, then multiply, with the unsigned wrap-around as part of the hash. The
// bytes are read as unsigned char because a sign-extended one above 0x7f would disturb the upper
// bits.
std::uint32_t Fnv1a(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// The stored bytes of a track with one change, its checksum made right again: what another
// version of the game, or a careful hand, would write.
std::string Edited(const GhostTrack& track, size_t at, unsigned char value) {
    std::string bytes = *GhostTrack::FromBase64(track.Encode());
    bytes[at] = static_cast<char>(value);
    // The last four bytes are the old checksum and are dropped before the new one is taken over
    // the rest, so the changed byte must lie ahead of them. The sum goes in lowest byte first:
    // 0x01020304 is stored as 04 03 02 01.
    bytes.resize(bytes.size() - 4);
    const std::uint32_t sum = Fnv1a(bytes);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((sum >> (8 * i)) & 0xff);
    return GhostTrack::Base64(bytes);
}

TEST(GhostTrack, EncodeKeepsEverySampleToItsStoredPrecision) {
    GhostTrack absent = Track({});
    absent.samples.push_back(GhostTrack::Sample{});
    GhostTrack track = Track({
        GhostTrack::Sample{},                     // before the spawn
        At(-114.03f, -4.7f, 0),                   // the west end of the longest map, low
        At(119.99f, 7.49f, 359.9f, true),         // the east end, at the ceiling, firing
        At(0.004f, -0.004f, 180.2f, false, true), // bombing
        At(33.3f, 2.2f, 91.4f, true, true),
    });
    const std::string text = track.Encode();
    std::string why;
    const std::optional<GhostTrack> back = GhostTrack::Decode(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->mission, 7);
    EXPECT_EQ(back->planeType, 3);
    EXPECT_EQ(back->score, 1234);
    ASSERT_EQ(back->samples.size(), track.samples.size());
    for (size_t i = 0; i < track.samples.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &a = track.samples[i], &b = back->samples[i];
        EXPECT_EQ(b.present, a.present);
        EXPECT_EQ(b.fired, a.fired);
        EXPECT_EQ(b.bombed, a.bombed);
        // Positions are kept in steps of 1/64, so rounding moves one by at most half a step, about
        // 0.0078.
        EXPECT_NEAR(b.z, a.z, 0.5f / 64);
        EXPECT_NEAR(b.y, a.y, 0.5f / 64);
        // Compared round the circle: if 359.9 comes back as 0, the difference of -359.9 is a turn
        // of 0.1.
        const float turn = std::fabs(std::remainder(b.angle - a.angle, 360.f));
        EXPECT_LE(turn, 0.36f) << b.angle; // half of a 0.703-degree step
    }
    // Rounded is what Decode gives back: a recording compared with its replay matches exactly.
    for (size_t i = 0; i < track.samples.size(); ++i) {
        EXPECT_EQ(GhostTrack::Rounded(track.samples[i]).z, back->samples[i].z);
        EXPECT_EQ(GhostTrack::Rounded(track.samples[i]).angle, back->samples[i].angle);
    }
}

TEST(GhostTrack, AFiveMinuteRunFitsWellInside64KB) {
    GhostTrack track = Track({});
    for (int i = 0; i < 5 * 60 * GhostTrack::RATE; ++i)
        track.samples.push_back(At(std::sin(i * 0.01f) * 100, std::cos(i * 0.03f) * 6,
                                   std::fmod(i * 7.f, 360.f), i % 3 == 0, i % 50 == 0));
    // The limit is on the base64 text, a third longer than the bytes it carries, so it leaves room
    // for 48 KB of them.
    EXPECT_LT(track.Encode().size(), 64u * 1024);
}

TEST(GhostTrack, PoseBetweenSamplesIsBlendedTheShorterWayRound) {
    // The samples stand 0.1 s apart. From 350 to 10 the shorter way is +20 degrees, so at 0.05 s
    // the angle is 350 + 10 = 360, which is 0. Position and angle are blended, but fired is held
    // from the sample at or before the moment: set at 0.1 and 0.15, clear at 0.05 and 0.2.
    const GhostTrack track = Track({At(0, 0, 350), At(1, 2, 10, true), At(2, 2, 10)});
    struct Case {
        float seconds;
        bool present;
        Vec3 position;
        float angle;
        bool fired;
    } cases[] = {
        {0, true, {0, 0, 0}, 350, false},
        {0.05f, true, {0, 1, 0.5f}, 0, false}, // through 0, not back round through 180
        {0.1f, true, {0, 2, 1}, 10, true},
        {0.15f, true, {0, 2, 1.5f}, 10, true},
        {0.2f, true, {0, 2, 2}, 10, false},
        {0.21f, false, {0, 0, 0}, 0, false}, // past the end
        {-0.01f, false, {0, 0, 0}, 0, false},
        {NAN, false, {0, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const GhostTrack::Pose pose = track.At(c.seconds);
        ASSERT_EQ(pose.present, c.present);
        if (!c.present) continue;
        EXPECT_NEAR(pose.position.y, c.position.y, 1e-4f);
        EXPECT_NEAR(pose.position.z, c.position.z, 1e-4f);
        EXPECT_EQ(pose.position.x, 0);
        // Directions are compared rather than angles, so 360 and 0 count as the same heading.
        const Vec3 f = GhostTrack::ForwardOf(c.angle);
        EXPECT_NEAR(pose.forward.y, f.y, 1e-3f);
        EXPECT_NEAR(pose.forward.z, f.z, 1e-3f);
        EXPECT_EQ(pose.fired, c.fired);
    }
}

TEST(GhostTrack, NoPlaneAtEitherEndShowsNone) {
    const GhostTrack track = Track({GhostTrack::Sample{}, At(1, 1, 0), GhostTrack::Sample{}});
    EXPECT_FALSE(track.At(0).present);
    EXPECT_TRUE(track.At(0.05f).present) << "from the sample before the spawn on";
    // The pose is that of the one neighbour with a plane, not a blend with the empty sample, so z
    // is the full 1.
    EXPECT_NEAR(track.At(0.05f).position.z, 1, 1e-5f);
    EXPECT_TRUE(track.At(0.1f).present);
    EXPECT_TRUE(track.At(0.15f).present) << "until the sample that has none";
    EXPECT_NEAR(track.At(0.15f).position.z, 1, 1e-5f);
    EXPECT_FALSE(track.At(0.2f).present);
}

TEST(GhostTrack, AngleOfAForwardIsCounterClockwiseFromPlusZ) {
    // x plays no part, so {5, 1, 1} is 45. Below the horizon the angle stays positive, 270 rather
    // than -90, and a forward with no length or with NaN in it gives 0.
    struct Case {
        Vec3 forward;
        float angle;
    } cases[] = {
        {{0, 0, 1}, 0},  {{0, 1, 0}, 90}, {{0, 0, -1}, 180}, {{0, -1, 0}, 270},
        {{5, 1, 1}, 45}, {{0, 0, 0}, 0},  {{0, NAN, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GhostTrack::AngleOf(c.forward), c.angle, 1e-3f);
}

TEST(GhostTrack, TextsThatAreNoUsableTrackAreRefusedWithTheReason) {
    const GhostTrack good = Track({At(1, 1, 0), At(2, 1, 0), At(3, 1, 0)});
    const std::string text = good.Encode();
    std::string bytes = *GhostTrack::FromBase64(text);
    std::string altered = text;
    // The checksum is left as it was, unlike in Edited, so the mismatch itself is what gets
    // reported. Character 33 is the second of the group that carries bytes 24 to 26, and the
    // samples begin at byte 24.
    altered[33] = altered[33] == 'A' ? 'B' : 'A'; // a byte of the first sample's z
    // The reasons also fix the order of the checks: a wrong length is reported ahead of the
    // checksum it would spoil too, and 400000 valid base64 letters are refused for their size. The
    // Edited rows carry a matching checksum and so reach the field checks: byte 4 is the version,
    // 6 the rate, 23 the top of the sample count, and 24 + 5 holds the first sample's flags.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a ghost track"},
        {"plain words", "my best run", "not base64"},
        {"another program's base64", GhostTrack::Base64("PNG\r\n and so on"), "not a ghost track"},
        {"cut at a sample", GhostTrack::Base64(bytes.substr(0, bytes.size() - 7)), "cut short"},
        {"cut in the header", GhostTrack::Base64(bytes.substr(0, 10)), "cut short"},
        {"text cut short", text.substr(0, text.size() - 4), "cut short"},
        {"one character changed", altered, "altered"},
        {"bytes past the end", GhostTrack::Base64(bytes + "xyz"), "past its end"},
        {"a later version", Edited(good, 4, 2), "version 2"},
        {"another rate", Edited(good, 6, 25), "25 times a second"},
        {"more samples than any run", Edited(good, 23, 0x7f), "more than any run"},
        {"a flag no track sets", Edited(good, 24 + 5, 0x80), "bits no track sets"},
        {"huge", std::string(400000, 'A'), "longer than any track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(GhostTrack::Decode(c.text, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(GhostTrack, Base64RoundTripsEveryLengthAndRefusesBadPadding) {
    std::string bytes;
    // Lengths 0 to 6 meet each remainder by 3, so no padding, one = and two = are all tried. Bytes
    // from 0xf0 up would show a sign-extension mistake.
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(GhostTrack::FromBase64(GhostTrack::Base64(bytes)), bytes) << n;
        bytes += static_cast<char>(0xf0 + n);
    }
    EXPECT_EQ(GhostTrack::Base64("Man"), "TWFu");
    EXPECT_EQ(GhostTrack::Base64("Ma"), "TWE=");
    // In turn: a length that is no multiple of 4, two with padding inside a group, padding before
    // the last group, a NUL, and a character outside the alphabet. The NUL text states its length
    // because the literal would otherwise end there.
    const std::string bad[] = {"TWE", "T=Fu", "TW=u", "TWE=TWFu", std::string("TW\0u", 4), "TWF*"};
    for (const std::string& text : bad)
        EXPECT_FALSE(GhostTrack::FromBase64(text)) << text;
}

} // namespace
