/*
 * Turns WAV bytes into interleaved 16-bit samples held by a clip. A loader registered during
 * static initialization sends .wav resources to LoadWav, which reads the file and hands its bytes
 * to DecodeWav. DecodeWav first walks all chunks, noting the format and where the samples lie, and
 * only then validates and converts, so the order of the two chunks doesn't matter. Failures come
 * back as null, with the reason passed up through the optional error string.
 */
#include "engine/audio/AudioClip.h"

#include "engine/data/DataFile.h"
#include "engine/data/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

uint32_t U32(const uint8_t* p) {
    // The top byte is widened to unsigned first, because shifting a promoted int into the sign bit
    // is not portable.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A .wav under the resources loads as a clip (asked for as a clip or as any asset).
const bool registered = [] {
    Resources::RegisterAssetLoader(".wav",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       // A request for some other asset type gets null with the
                                       // error left untouched.
                                       if (type != std::type_index(typeid(AudioClip)) &&
                                           type != std::type_index(typeid(Asset)))
                                           return nullptr;
                                       return AudioClip::LoadWav(file.string(), &error);
                                   });
    return true;
}();

} // namespace

AudioClip::AudioClip(int channels, int frequency, std::vector<int16_t> samples)
    : channels_(channels), frequency_(frequency), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const uint8_t* data, size_t size,
                                                std::string* error) {
    // The size test must come first: the comparisons read up to byte 12.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmSize = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = data + pos;
        size_t len = U32(chunk + 4);
        size_t body = pos + 8;
        // The loop condition guarantees body <= size, so this subtraction can't wrap.
        size_t avail = std::min(len, size - body); // tolerate a truncated last chunk
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (avail < 16) {
                Fail(error, "fmt chunk too short");
                return nullptr;
            }
            format = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            bits = U16(data + body + 14);
            // The extensible format keeps the real format code in the first two bytes of its
            // subformat field, at offset 24, hence the need for 26 bytes.
            if (format == FORMAT_EXTENSIBLE && avail >= 26) format = U16(data + body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = data + body;
            pcmSize = avail;
        }
        // A 5-byte chunk advances by 6. The step uses the declared length, so a truncated chunk
        // moves pos past the end and finishes the loop.
        pos = body + len + (len & 1); // chunks are padded to even sizes
    }
    // Zero doubles as the mark for a format that was never read.
    if (!format) {
        Fail(error, "no fmt chunk");
        return nullptr;
    }
    if (!pcm) {
        Fail(error, "no data chunk");
        return nullptr;
    }
    if (channels < 1 || channels > 2) {
        Fail(error, std::to_string(channels) + " channels (mono or stereo only)");
        return nullptr;
    }
    if (rate == 0) {
        Fail(error, "sample rate 0");
        return nullptr;
    }
    const bool isFloat = format == FORMAT_FLOAT && bits == 32;
    const bool isPcm =
        format == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) {
        Fail(error, "unsupported sample format " + std::to_string(format) + " with " +
                        std::to_string(bits) + " bits");
        return nullptr;
    }
    const size_t bytes = bits / 8;
    // Rounds down to whole samples, then whole frames: 11 bytes of 16-bit stereo hold 5 samples,
    // of which 4 are kept. The earlier checks ensure neither divisor is zero.
    const size_t count = pcmSize / bytes / channels * channels;
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = pcm + i * bytes;
        int32_t v = 0;
        if (isFloat) {
            float f;
            std::memcpy(&f, s, 4);
            // NaN would pass through the clamp, and lround has no defined result for it, so
            // non-finite samples become silence.
            if (!std::isfinite(f)) f = 0.0f;
            v = static_cast<int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
        } else if (bits == 8) {
            // Recentred on zero and scaled up: 0 becomes -32768, 128 becomes 0 and 255 becomes
            // 32512.
            v = (static_cast<int32_t>(s[0]) - 128) << 8; // 8-bit WAV is unsigned
        } else if (bits == 16) {
            v = static_cast<int16_t>(U16(s));
        } else if (bits == 24) {
            // The three bytes fill the top of a 32-bit word so that the sign lands in its top bit;
            // the shift down then keeps the sign and drops the lowest 8 bits of precision.
            v = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (uint32_t(s[2]) << 24)) >> 16;
        } else {
            v = static_cast<int32_t>(U32(s)) >> 16;
        }
        out[i] = static_cast<int16_t>(v);
    }
    return std::make_shared<AudioClip>(channels, static_cast<int>(rate), std::move(out));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, std::string* error) {
    // Read as a data file (a regular file, never a FIFO or device that could block).
    std::string bytes, why;
    // The reason is collected in a local string so that the file name can be put before it,
    // whether reading or decoding failed.
    if (!DataFile::ReadRegular(file, bytes, why)) {
        Fail(error, file + ": " + why);
        return nullptr;
    }
    auto clip = DecodeWav(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
    if (!clip) {
        Fail(error, file + ": " + why);
        return nullptr;
    }
    clip->path = file;
    return clip;
}

} // namespace engine
