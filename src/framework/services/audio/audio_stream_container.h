#pragma once

#include "framework/core/host/safe_event.h"
#include "framework/services/audio/audio_group_settings.h"
#include "framework/services/audio/playing_sound.h"

class Object;

namespace ZEB::Audio {

// A group of sounds that share a volume and a mute switch, and the pool of sources that they play on.
class AudioStreamContainer {
public:
    static constexpr std::string_view settings_volume_pref = "zebgroupvolume";
    static constexpr std::string_view settings_muted_pref = "zebgroupmuted";

    // With a clip's name (empty for all), and a count to which a listener adds sounds of its own.
    using CounterEvent = Event<std::string_view, int&>;

    AudioStreamContainer(AudioGroupSettings settings, std::string name);

    const std::string stream_type_name;
    const AudioGroupSettings group_settings;
    const Ref<Object> src_parent; // carries the pool's sources
    bool Solo;

    CounterEvent OnSoundPlayingRequest, OnStopSound;
    Event<float> OnGroupVolumeChanged; // with the multiplier applied
    SafeEvent<bool> OnGroupMuted;

    bool IsMusicLike() const { return group_settings.isMusicLike; }
    float Volume() const { return volume_; }
    float VolumeMultiplierForStreams() const { return volume_ * group_settings.volume_multiplier; }
    void SetVolume(float volume, bool save_prefs = false);
    // In real time.
    void SetVolume(float volume, float duration, bool save_prefs);
    bool IsMuted() const { return mute_; }
    void Mute(bool param, bool save_prefs);
    // Whether its sounds slow down with the game.
    bool HandleTimeScale() const { return handle_time_scale_; }
    void SetHandleTimeScale(bool value);

    // Gives how many it reached.
    int StopSound(std::string_view snd_name, float fade_duration);
    void StopSounds(float fade_duration);
    void Release() { StopSounds(0); }

    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence);
    bool IsSoundPlayingAny();
    // Empty when no such sound plays.
    PlayingSound GetPlaying(std::string_view snd_name) const;
    // As GetPlaying, but not a sound that fades out to stop: one asked for again must not end with it.
    PlayingSound GetJoinable(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    // An idle stream of the pool, which grows if there is none.
    Ref<AudioStream> GetEmpty();
    // In a solo group, stops what nobody waits for.
    void OnPrepareNewSound();
    void BindStream(std::shared_ptr<AudioStream> stream) { elements_.push_back(std::move(stream)); }
    void UnbindStream(const AudioStream& stream);

private:
    using Streams = std::vector<std::shared_ptr<AudioStream>>;

    // For a loop that stops streams, which may change the list.
    Streams Snapshot() const { return elements_; }
    std::string PrefKey(std::string_view prefix) const { return std::string(prefix) + stream_type_name; }
    void SaveVolume(float volume) const;
    void ApplyVolume(float volume, bool save_prefs);
    Routine FadeVolume(float target, float duration);
    int Count(CounterEvent& event, std::string_view snd_name, int count) const;

    Streams elements_;
    float volume_;
    bool mute_;
    bool handle_time_scale_ = false;
    RoutineHandle fadeVolumeAction_;
};

} // namespace ZEB::Audio
