#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/host/safe_event.h"
#include "framework/services/audio/playing_sound.h"

namespace ZEB::Audio {

class AudioStreamContainer;

// How far a stream has come in a run of clips with pauses between them.
struct AudioSequenceStream {
    AudioClips clips;
    std::vector<float> intervals;
    float length = 0; // of one pass
    int repeats = 0;  // passes left
};

// One playing slot of a group, over one source. The group's list owns it: for good if the source is the
// pool's, and else until it stops.
class AudioStream final : public Tracked, public std::enable_shared_from_this<AudioStream> {
public:
    AudioStream(Ref<AudioSource> source, AudioStreamContainer& container);
    // Makes a stream and binds it to the group.
    static Ref<AudioStream> Create(Ref<AudioSource> source, AudioStreamContainer& container);

    const Ref<AudioSource> src;
    std::vector<Action> OnComplete; // when the sound ends by itself, after OnStop
    SafeEvent<> OnStop;

    // With `firstOnly` it plays one clip, and else a sequence.
    PlayingSound Play(const SoundRequest& request, bool firstOnly);
    void Pause(bool pause);
    void Stop();
    void Stop(float fade_duration);
    void CompleteStream();
    void StartSoundStopMonitor();
    void KillSoundStopMonitor() {
        sound_stop_monitor_.Stop();
        sound_stop_monitor_ = {};
    }

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    void OnGroupVolume(float volume);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(const std::string& group);

    explicit operator bool() const { return bool(src); }
    bool playing() const { return playing_; }
    // Fading out, to stop at the end of the fade.
    bool leaving() const { return leaving_; }
    bool paused() const { return paused_; }
    bool mute_self() const { return mute_self_; }
    float volume_self() const { return volume_self_; }
    float pitch_self() const { return pitch_self_; }
    // Counts the sounds that it has played, from 1.
    std::uint64_t SoundNumber() const { return soundNumber_; }
    int GetLoops() const;
    float GetLength() const;
    float GetTimeLeft() const;
    std::string GetClipName() const { return src && src->clip ? src->clip->name : ""; }
    bool IsSequence() const { return sequence_playing_.has_value(); }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(Ref<Object> object) const { return src && src->object == object; }
    bool IsPooled() const;

private:
    void PlaySingle(const SoundRequest& request);
    void PlaySequence(const SoundRequest& request);
    // Stop() ends all of these, so none outlives the stream.
    Routine RunSequence();
    Routine RunPass();
    Routine Watch();
    Routine WatchSource();
    Routine WaitForEndAudio();
    Routine Ramp(float duration, float target, Action callback);

    bool InRealTime() const { return src && src->ignoreListenerPause; }
    std::string Describe(std::string_view event) const;
    void Trace(std::string_view event) const;

    AudioStreamContainer& container_;
    std::uint64_t soundNumber_ = 0;
    bool playing_ = false, paused_ = false, mute_self_ = false, leaving_ = false;
    float volume_self_ = 1, pitch_self_ = 1;
    std::optional<AudioSequenceStream> sequence_playing_;
    RoutineHandle sequence_routine_, sound_stop_monitor_, smooth_volume_change_action_, source_watch_;
};

} // namespace ZEB::Audio
