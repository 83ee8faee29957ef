#pragma once

#include "engine/core/routine.h"
#include "framework/services/audio/sound_request.h"

class AudioSource;

namespace ZEB::Audio {

class AudioStream;

// A sound that was started. It empties when the sound stops, so it never reaches the next sound on the same
// stream, and everything is harmless on an empty one. A routine can await its end.
class PlayingSound {
public:
    static const PlayingSound Empty;

    PlayingSound() = default;
    explicit PlayingSound(Ref<AudioStream> stream);

    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    AudioClipPtr Clip() const;
    float Length() const;
    float TimeLeft() const;
    explicit operator float() const { return TimeLeft(); }
    bool IgnoreListenerPause() const;
    // Only a source of the pool is given out.
    bool TryGetSource(Ref<AudioSource>& source) const;

    float Volume() const;
    // A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound FadeVolume(float target, float duration, Action callback = {}) const;
    bool Mute() const;
    PlayingSound Mute(bool mute) const;
    float Pitch() const;
    PlayingSound Pitch(float pitch) const;
    bool Loop() const { return Loops() == kEndless; }
    PlayingSound Loop(bool loop) const { return Loops(loop ? kEndless : 0); }
    int Loops() const;
    PlayingSound Loops(int repetitions) const;
    std::string MixerGroup() const;
    PlayingSound MixerGroup(const std::string& group) const;
    float Time() const;
    PlayingSound Time(float time) const;

    PlayingSound Pause(bool paused) const;
    PlayingSound Stop() const;
    PlayingSound Stop(float fade_duration) const;
    // Once the sound is over, both run the action in the next frame.
    PlayingSound OnComplete(Action action) const;
    PlayingSound OnStop(Action action) const;

    PlayingSound Wait() const { return *this; }
    // An empty handle holds a routine up for as long as new sounds are refused.
    auto operator co_await() const {
        return Until([sound = *this] { return !sound.KeepWaiting(); });
    }

    // Lets go of the sound, which plays on.
    void Dispose() { stream_ = nullptr; }
    // All empty handles are equal, but none Equals another.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    bool Equals(const PlayingSound& other) const { return other.IsPlaying() && *this == other; }
    std::size_t GetHashCode() const { return std::hash<AudioStream*>()(Stream()); }

private:
    AudioStream* Stream() const;
    // The same, with a line in the log where the sound is over.
    AudioStream* Access() const;
    AudioSource* Source() const;
    bool KeepWaiting() const;

    Ref<AudioStream> stream_;
    std::uint64_t sound_ = 0; // which of the stream's sounds this is; 0 if there never was one
};

} // namespace ZEB::Audio
