/*
 * Plays clips through a fixed pool of OpenAL sources, on the sound card or into a loopback device
 * that is rendered on request. Take picks an idle slot and loads the clip, Set applies a mix and
 * starts or pauses it, and Release hands the slot back. The library object owns the device, the
 * context, the sources and the buffers, and frees them together.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>

struct Speaker::Library {
    struct Slot {
        ALuint source = 0;
        bool taken = false;
        bool sounding = false;
    };

    static std::unique_ptr<Library> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // The library owns the device from here on, so the failing return below closes it through
        // the destructor.
        auto library = std::make_unique<Library>(device, alcCreateContext(device, attributes));
        if (!library->context || !alcMakeContextCurrent(library->context)) return nullptr;
        alDistanceModel(AL_NONE); // The audio system does that itself.
        for (Slot& slot : library->slots) {
            alGenSources(1, &slot.source);
            // Positions count from the listener, as the directions given to Set are already turned
            // into its frame.
            alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
        return library;
    }

    ~Library() {
        if (context) {
            // Sources go before buffers, as OpenAL does not delete a buffer that a source still
            // holds. The context goes before its device for the same reason.
            for (const Slot& slot : slots) alDeleteSources(1, &slot.source);
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        // Each clip is uploaded once. The key shares ownership of the clip, so no other clip can
        // come to have its address while the buffer exists.
        const auto [entry, added] = buffers.try_emplace(clip);
        if (added) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->samples.data(),
                         static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
        }
        return entry->second;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Slot, 48> slots{};
    std::map<AudioClipPtr, ALuint> buffers;
};

Speaker::Speaker(std::unique_ptr<Library> library) : library_(std::move(library)) {}
Speaker::~Speaker() = default;

std::unique_ptr<Speaker> Speaker::OpenSoundCard() {
    auto library = Library::Open(alcOpenDevice(nullptr), nullptr);
    return std::unique_ptr<Speaker>(library ? new Speaker(std::move(library)) : nullptr);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
    auto library = Library::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    return std::unique_ptr<Speaker>(library ? new Speaker(std::move(library)) : nullptr);
}

Speaker::Channel Speaker::Take(const AudioClipPtr& clip, float startAt) {
    for (Library::Slot& slot : library_->slots) {
        // Preset so that a taken slot is skipped without asking OpenAL. A released slot that still
        // rings out is skipped too, until its state is no longer playing.
        ALint state = AL_PLAYING;
        if (!slot.taken) alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) continue;
        slot = {slot.source, true, false};
        // A released source may still be paused, and OpenAL changes the buffer only of one that is
        // stopped or rewound. The offset comes last because it refers to the buffer.
        alSourceRewind(slot.source);
        alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(library_->BufferOf(clip)));
        alSourcef(slot.source, AL_SEC_OFFSET, startAt);
        return static_cast<Channel>(&slot - library_->slots.data());
    }
    return kNoChannel;
}

void Speaker::Set(Channel channel, const Mix& mix) {
    if (channel == kNoChannel) return;
    Library::Slot& slot = library_->slots[channel];
    alSourcef(slot.source, AL_GAIN, std::max(mix.gain, 0.f));
    alSourcef(slot.source, AL_PITCH, std::max(mix.pitch, 0.01f));
    alSourcei(slot.source, AL_LOOPING, mix.loop);
    alSource3f(slot.source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z); // right-handed
    // Equal values mean that the state must change: a new slot has sounding false, so a mix with
    // paused false starts it. Later calls return here, as playing a source that already plays
    // would start it over.
    if (slot.sounding != mix.paused) return;
    slot.sounding = !mix.paused;
    (slot.sounding ? alSourcePlay : alSourcePause)(slot.source);
}

void Speaker::Release(Channel channel, bool ringOut) {
    if (channel == kNoChannel) return;
    Library::Slot& slot = library_->slots[channel];
    slot.taken = false;
    // Without this, a looping source would ring on forever and its slot would never be free again.
    alSourcei(slot.source, AL_LOOPING, AL_FALSE);
    if (!ringOut) alSourceStop(slot.source);
}

std::vector<Vec2> Speaker::Listen(float seconds) {
    // One Vec2 is one stereo instant of two floats, as the loopback format asks, so the size
    // counts instants: 0.5 s gives 22050.
    std::vector<Vec2> mix(RoundToInt(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(library_->device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}
