/*
 * Keeps the position of each playing clip by the application's clock and mirrors it to a speaker
 * when one is connected. Step runs Update once per frame, which marks voices whose source is gone,
 * moves the others on, hands their mix to the speaker, and only then erases those that ended, so
 * that their channels are released first.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"

AudioSystem::AudioSystem() {
    Global<FrameLoop>().At(Phase::Sound) += {this, &AudioSystem::Step};
    Global<FrameLoop>().paused += [this](bool) { Update(0); }; // There are no frames in the background.
}

void AudioSystem::Step() { Update(Time::UnscaledDelta()); }

void AudioSystem::Update(double delta) {
    const auto& listeners = AudioListener::AllRunning();
    const Pose ear = listeners.empty() ? Pose() : listeners.back()->object->WorldPose();
    for (Voice& voice : voices_) {
        voice.ended |= !voice.source;
        if (!voice.ended && !std::exchange(voice.fresh, false) && !Stands(*voice.source))
            Advance(voice, delta);
        if (speaker_) Sound(voice, ear);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
}

bool AudioSystem::Stands(const AudioSource& source) {
    const AudioMixer& mixer = AudioMixer::Get();
    return source.paused_ || mixer.held || Application::Paused() ||
           (mixer.paused && !source.ignoreListenerPause);
}

void AudioSystem::Advance(Voice& voice, double delta) {
    const double length = voice.clip->Length();
    voice.position += delta * std::max(voice.source->pitch, 0.f);
    if (voice.position < length) return;
    // In a loop of 2 s, a position of 2.5 becomes 0.5, so the overshoot is kept. A clip of zero
    // length ends instead, since fmod by zero gives no number.
    if (voice.main && voice.source->loop && length > 0) voice.position = std::fmod(voice.position, length);
    else voice.ended = true;
}

void AudioSystem::Sound(Voice& voice, const Pose& ear) {
    if (voice.ended) {
        // The sound card is a little behind the clock: a clip that has run out is left to ring out.
        return speaker_->Release(voice.channel, voice.position >= voice.clip->Length());
    }
    const AudioSource& source = *voice.source;
    Speaker::Mix mix{
        .gain = source.mute ? 0 : source.volume * voice.volume * AudioMixer::Get().GainOf(source.group),
        .pitch = source.pitch,
        .loop = voice.main && source.loop,
        .paused = Stands(source)};
    if (source.positional) {
        const Vec3 offset = glm::conjugate(ear.rotation) * (source.object->Position() - ear.position);
        // Raised to at least nearDistance, so both factors below are 1 within it. With 2 and 40, a
        // distance of 21 gives 2/21 * (1 - 19/38), about 0.048.
        const float distance = std::max(glm::length(offset), source.nearDistance);
        mix.gain *= source.nearDistance / distance *
                    (1 - InverseLerp(source.nearDistance, source.farDistance, distance));
        mix.direction = Normalized(offset);
    }
    // A seek gives the channel back, and the next lines take one at the new position. If none is
    // free, the voice stays without and tries again at each update.
    if (std::exchange(voice.sought, false))
        speaker_->Release(std::exchange(voice.channel, Speaker::kNoChannel), false);
    if (voice.channel == Speaker::kNoChannel)
        voice.channel = speaker_->Take(voice.clip, static_cast<float>(voice.position));
    speaker_->Set(voice.channel, mix);
}
