#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

struct Voice;

// Plays sounds. How far they are follows the application's clock, so it is the same with a sound card,
// without one and in a test. They stop when the source is disabled.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;
    std::string group; // of the AudioMixer

    // Heard from the object's place: in full up to `nearDistance`, and not at all beyond `farDistance`.
    bool positional = false;
    float nearDistance = 2, farDistance = 40;

    // Starts `clip` over, at the position that was set since it last played, if any.
    void Play();
    // Over whatever else the source plays.
    void PlayOnce(AudioClipPtr sound, float volumeScale = 1);
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void Stop();
    bool Playing() const;

    // In `clip`: seconds, and samples.
    float Position() const;
    void SetPosition(float seconds);
    int SamplePosition() const {
        return clip ? static_cast<int>(std::lround(double(Position()) * clip->sampleRate)) : 0;
    }
    void SetSamplePosition(int sample) {
        SetPosition(clip ? static_cast<float>(sample) / clip->sampleRate : 0);
    }

    int ExecutionOrder() const override { return kEngineOrder; }

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Voice* MainVoice() const;

    float startAt_ = 0;
    bool paused_ = false;
};
