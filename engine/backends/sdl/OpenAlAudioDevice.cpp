/*
 * Plays the engine's clips through a pool of OpenAL sources that grows on demand and reuses
 * sources that have fallen silent. Play claims a slot, attaches the clip's buffer and returns a
 * fresh voice id; later calls find the slot by that id, so an id whose slot has been taken over
 * matches nothing and the call has no effect. Buffers are built on a clip's first play and stored
 * on the clip, sharing with the device a flag that says whether its context still exists.
 */
#include "engine/backends/sdl/OpenAlAudioDevice.h"

#include "engine/backends/sdl/QuietStderr.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// Enough for every gun, engine and explosion of a busy dogfight; beyond it a new one-shot is
// dropped rather than cutting a voice off.
constexpr size_t MAX_VOICES = 48;

// Owned by the clip, so it may be destroyed after the device. The shared flag outlives Impl and is
// false by then, which skips a delete call that would have no context to act on.
struct AlBuffer : AudioBackendData {
    std::shared_ptr<bool> alive;
    ALuint id = 0;
    ~AlBuffer() override {
        if (alive && *alive) alDeleteBuffers(1, &id);
    }
};

} // namespace

struct OpenAlAudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    struct Slot {
        ALuint source = 0;
        VoiceId voice = 0;
        std::shared_ptr<AudioClip> clip; // kept while the source may still read its buffer
    };
    // Grows up to MAX_VOICES and never shrinks; a push_back may move the slots, so don't keep a
    // Slot pointer across one.
    std::vector<Slot> slots;
    // 0 means "no voice", so ids start at 1 and Play skips 0 when the counter wraps.
    VoiceId next = 1;

    // Free slots carry voice 0, so without the first check looking up 0 would return one of them.
    Slot* Find(VoiceId v) {
        if (!v) return nullptr;
        for (Slot& s : slots)
            if (s.voice == v) return &s;
        return nullptr;
    }
    const Slot* Find(VoiceId v) const { return const_cast<Impl*>(this)->Find(v); }

    static bool Playing(const Slot& s) {
        ALint state = AL_STOPPED;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // The size is in bytes and covers all channels: 22050 samples make 44100 bytes. Later plays of
    // the clip find the buffer in clip.backend and upload nothing.
    ALuint Buffer(const AudioClip& clip) {
        if (auto* b = dynamic_cast<AlBuffer*>(clip.backend.get())) return b->id;
        auto b = std::make_unique<AlBuffer>();
        b->alive = alive;
        alGenBuffers(1, &b->id);
        ALenum fmt = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(b->id, fmt, clip.samples().data(),
                     static_cast<ALsizei>(clip.samples().size() * sizeof(int16_t)),
                     clip.frequency());
        // Read before the move, which leaves b empty.
        ALuint id = b->id;
        clip.backend = std::move(b);
        return id;
    }

    // OpenAL rejects a negative gain or a pitch of zero, hence the lower bounds. Its default
    // listener faces negative z, so z is flipped: direction (0, 0, 1) is heard from straight
    // ahead.
    static void Apply(ALuint src, const VoiceParams& p) {
        alSourcef(src, AL_GAIN, p.gain < 0.0f ? 0.0f : p.gain);
        alSourcef(src, AL_PITCH, p.pitch > 0.01f ? p.pitch : 0.01f);
        alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        alSource3f(src, AL_POSITION, p.direction.x, p.direction.y, -p.direction.z);
    }
};

// OpenAL and the sound libraries under it print their own complaints when no device opens; the
// player gets our one line instead. Their stderr is muted for the open call only.
static ALCdevice* OpenQuietly() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    QuietStderr quiet;
    return alcOpenDevice(nullptr);
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string* error) {
    ALCdevice* dev = OpenQuietly();
    if (!dev) {
        if (error) *error = "no audio output device";
        return nullptr;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        if (error) *error = "cannot create an audio context";
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
    d->impl_ = std::make_unique<Impl>();
    d->impl_->device = dev;
    d->impl_->context = ctx;
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0, 0, 0);
    return d;
}

// Sources go while the context is still current; the context must be released before it is
// destroyed, and the device closes last.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (!impl_) return;
    for (auto& s : impl_->slots) {
        alSourceStop(s.source);
        alDeleteSources(1, &s.source);
    }
    *impl_->alive = false; // clips may outlive the context; their buffers go with it
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
}

VoiceId OpenAlAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) {
    if (!clip || clip->samples().empty()) return 0;
    Impl::Slot* slot = nullptr;
    for (auto& s : impl_->slots)
        if (!s.voice || !Impl::Playing(s)) {
            slot = &s;
            break;
        }
    if (!slot) {
        if (impl_->slots.size() >= MAX_VOICES) return 0;
        Impl::Slot s;
        alGenSources(1, &s.source);
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
        impl_->slots.push_back(s);
        slot = &impl_->slots.back();
    }
    alSourceStop(slot->source);
    // A source accepts a new buffer only when it isn't playing or paused, so the stop has to come
    // first.
    alSourcei(slot->source, AL_BUFFER, 0);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(impl_->Buffer(*clip)));
    Impl::Apply(slot->source, p);
    alSourcePlay(slot->source);
    slot->clip = clip;
    slot->voice = impl_->next++;
    if (impl_->next == 0) impl_->next = 1;
    return slot->voice;
}

void OpenAlAudioDevice::Update(VoiceId v, const VoiceParams& p) {
    if (auto* s = impl_->Find(v)) Impl::Apply(s->source, p);
}

// Only the id is cleared; the slot holds its clip until Play reuses it.
void OpenAlAudioDevice::Stop(VoiceId v) {
    if (auto* s = impl_->Find(v)) {
        alSourceStop(s->source);
        s->voice = 0;
    }
}

bool OpenAlAudioDevice::IsPlaying(VoiceId v) const {
    const auto* s = impl_->Find(v);
    return s && Impl::Playing(*s);
}

void OpenAlAudioDevice::Tick(double) {
    for (auto& s : impl_->slots)
        if (s.voice && !Impl::Playing(s)) {
            s.voice = 0;
            s.clip.reset();
        }
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool allowSound) {
    if (allowSound) {
        std::string why;
        if (auto d = OpenAlAudioDevice::Open(&why)) return d;
        std::fprintf(stderr, "skyreel: %s; playing on without sound\n", why.c_str());
    }
    return std::make_unique<NullAudioDevice>();
}

} // namespace engine
