#pragma once

#include "framework/services/audio/playing_sound.h"

namespace ZEB::Audio {

// A request for a sound: `AudioControllerBase::Play(clip).Volume(0.5f).Loop(true).Start()`.
class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(AudioClips clips) : request_{std::move(clips)} {}

    // Once it has started, these are refused with an error.

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    AudioHandler& IgnorePause(bool ignore_pause);
    // The pause before each clip; one more is a pause after the last.
    AudioHandler& Intervals(std::vector<float> intervals);
    AudioHandler& AddIntervals(const std::vector<float>& intervals);
    // Without duplicates, the request joins a sound of its first clip that the group plays already.
    AudioHandler& AllowDuplicate(bool duplicates_allowed);
    AudioHandler& StartTime(float start_time);

    // Once it has started, these change the sound.

    // A negative volume means 1.
    AudioHandler& Volume(float volume);
    AudioHandler& Pitch(float pitch);
    AudioHandler& Loop(bool loop) { return Loops(loop ? kEndless : 0); }
    AudioHandler& Loops(int repetitions);
    AudioHandler& MixerGroup(std::string group);
    AudioHandler& OnComplete(Action action);
    AudioHandler& OnStop(Action action);

    // A single clip then counts as playing until it is stopped.
    AudioHandler& DisableManagedStopCall();
    // Has no effect: give the source to Start.
    AudioHandler& Source(Ref<AudioSource> /*custom_source*/) { return *this; }

    AudioHandler& SetVolume(float volume) { return Volume(volume); }
    AudioHandler& SetPitch(float pitch) { return Pitch(pitch); }
    AudioHandler& SetLoop(bool loop) { return Loop(loop); }
    AudioHandler& SetMixerGroup(std::string group) { return MixerGroup(std::move(group)); }
    AudioHandler& SetIgnorePause(bool ignore_pause) { return IgnorePause(ignore_pause); }
    AudioHandler& SetIntervals(std::vector<float> intervals) { return Intervals(std::move(intervals)); }

    // Starts it anew, on the source if there is one and else on one of the pool.
    PlayingSound Start(Ref<AudioSource> source = {});
    PlayingSound Play(Ref<AudioSource> source = {}) { return Start(source); }
    // Starts it unless it is playing.
    PlayingSound Playing() { return isSoundStarted() ? playingSound_ : Start(); }
    PlayingSound Wait() { return Playing(); }
    // A spoken line, with an animation that is on while it lasts. Nothing happens in a muted group.
    PlayingSound StartPhrase(Callback<void(bool)> animation_action);
    // Starts it unless it is playing, and gives the seconds to its end.
    explicit operator float() { return isSoundStarted() ? playingSound_.TimeLeft() : Start().Length(); }

    bool isSoundStarted() const { return playingSound_.IsPlaying(); }
    bool Loop() const { return request_.loop; }
    float Pitch() const { return request_.pitch; }
    float Volume() const { return request_.volume; }
    float CalculateFullLength() const { return request_.CalculateFullLength(); }

private:
    bool MayChange(std::string_view option) const;
    PlayingSound Begin(Ref<AudioSource> source);
    PlayingSound Join(PlayingSound sound) const;

    SoundRequest request_;
    PlayingSound playingSound_;
};

} // namespace ZEB::Audio
