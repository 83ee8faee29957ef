/*
 * Starts, seeks and ends the voices of a source in the list that all sources share, finding its
 * own by their source. Play keeps at most one main voice, while PlayOnce adds voices beside it.
 * Voices are only marked as ended here, not removed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (Voice* old = MainVoice()) old->ended = true;
    paused_ = false;
    // The kept start position is used up, so a later Play begins at 0.
    if (clip && Running())
        AudioSystem::Get().voices_.push_back(
            {.source = this, .clip = clip, .position = std::exchange(startAt_, 0), .main = true});
}

void AudioSource::PlayOnce(AudioClipPtr sound, float volumeScale) {
    if (sound && Running())
        AudioSystem::Get().voices_.push_back(
            {.source = this, .clip = std::move(sound), .volume = volumeScale});
}

void AudioSource::Stop() {
    // Ends the PlayOnce voices too, unlike Play, which replaces just the main one.
    for (Voice& voice : AudioSystem::Get().voices_) voice.ended |= voice.source.Get() == this;
    paused_ = false;
    startAt_ = 0;
}

bool AudioSource::Playing() const {
    return !paused_ && std::ranges::any_of(AudioSystem::Get().voices_, [this](const Voice& voice) {
        return !voice.ended && voice.source.Get() == this;
    });
}

float AudioSource::Position() const {
    return MainVoice() ? static_cast<float>(MainVoice()->position) : startAt_;
}

void AudioSource::SetPosition(float seconds) {
    seconds = std::max(seconds, 0.f);
    if (Voice* voice = MainVoice()) {
        voice->position = seconds;
        voice->sought = true;
    } else {
        // With no main voice to move, the position waits for the next Play.
        startAt_ = seconds;
    }
}

Voice* AudioSource::MainVoice() const {
    for (Voice& voice : AudioSystem::Get().voices_) {
        // The result points into the shared list, so do not keep it while voices are added.
        if (voice.main && !voice.ended && voice.source.Get() == this) return &voice;
    }
    return nullptr;
}
