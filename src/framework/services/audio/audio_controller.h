/*
 * Puts typed groups and one-call shortcuts over the base audio controller. Each PlaySound overload
 * builds a handler through Request, then either starts it on a pooled source or passes it to
 * StartOn for a source of the caller's. Calls that take a StreamGroup look up that group and
 * forward to it, and no state is held here. The free functions at the end offer the same lookups
 * to other code.
 */
#pragma once

#include "framework/services/audio/audio_controller_base.h"

namespace ZEB {

// The values are list positions: FX 0, VOICE 1 and MUSIC 2, as in AudioGroupSettings. They are
// cast straight to a group index, so reordering them would send sounds to other groups.
enum class StreamGroup { FX, VOICE, MUSIC };

// The audio library as this game uses it: groups by name, and the common requests in one call. In these a
// `sound` is a clip or a name.
class AudioController : public Audio::AudioControllerBase {
public:
    using AudioControllerBase::GetGroup, AudioControllerBase::IsSoundPlaying, AudioControllerBase::Release,
        AudioControllerBase::StopSound;

    // The using declaration above keeps the int overload visible; otherwise this one would hide it
    // and the call below would not compile.
    static Audio::AudioStreamContainer& GetGroup(StreamGroup group) {
        return GetGroup(static_cast<int>(group));
    }

    static Audio::PlayingSound PlaySound(const auto& sound, StreamGroup group = StreamGroup::FX,
                                         float volume_override = 1, bool loop = false) {
        return Request(sound, group, volume_override, loop).Start();
    }
    static Audio::PlayingSound PlaySound(const Audio::AudioClips& clips, StreamGroup group,
                                         std::vector<float> intervals, float volume_override, bool loop) {
        // Here the list replaces the pauses of the request, whereas the overload for names adds to
        // those written among the names.
        return Request(clips, group, volume_override, loop).Intervals(std::move(intervals)).Start();
    }
    // `interval` is added to the pause before every clip.
    static Audio::PlayingSound PlaySound(const Audio::SoundNames& snd_name, StreamGroup group, float interval,
                                         float volume_override, bool loop) {
        return Request(snd_name, group, volume_override, loop)
            .AddIntervals(Pauses(snd_name, interval))
            .Start();
    }

    // The same on a source of the caller's. They give the seconds to the sound's end.
    static float PlaySound(const auto& sound, Ref<AudioSource> custom_src, StreamGroup group,
                           float volume_override, bool loop, float pitch, Action on_complete) {
        // A null source is accepted: Begin then takes a stream from the group instead.
        return StartOn(custom_src, Request(sound, group, volume_override, loop), pitch,
                       std::move(on_complete));
    }
    static float PlaySound(const Audio::AudioClips& clips, Ref<AudioSource> custom_src, StreamGroup group,
                           std::vector<float> intervals, float volume_override, bool loop, float pitch,
                           Action on_complete) {
        return StartOn(custom_src,
                       Request(clips, group, volume_override, loop).Intervals(std::move(intervals)), pitch,
                       std::move(on_complete));
    }
    static float PlaySound(const Audio::SoundNames& snd_name, Ref<AudioSource> custom_src, StreamGroup group,
                           float interval, float volume_override, bool loop, float pitch,
                           Action on_complete) {
        return StartOn(
            custom_src,
            Request(snd_name, group, volume_override, loop).AddIntervals(Pauses(snd_name, interval)), pitch,
            std::move(on_complete));
    }

    // None of these is saved.
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    // Reaches all groups of a kind: true sets the music-like ones, false the others. The false
    // passed on is save_prefs.
    static void SetStreamsVolume(float volume, bool is_music) {
        (is_music ? SetMusicVolume : SetSoundsVolume)(volume, false);
    }
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

    static void MuteStreams(StreamGroup group, bool param, bool save_settings) {
        GetGroup(group).Mute(param, save_settings);
    }
    // Enabling is unmuting, hence the negation. It touches the MUSIC group alone, even when others
    // are music-like, and asks for the choice to be saved.
    static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
    static int StopSound(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).StopSound(snd_name, 0);
    }
    static void Release(StreamGroup group) { GetGroup(group).Release(); }
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name, false);
    }

private:
    // The chained setters return a reference into the temporary that Play made. Returning by value
    // copies it before the temporary dies, so the return type must not become a reference.
    static Audio::AudioHandler Request(const auto& sound, StreamGroup group, float volume, bool loop) {
        return Play(sound).Group(static_cast<int>(group)).Volume(volume).Loop(loop);
    }
    static std::vector<float> Pauses(const Audio::SoundNames& names, float interval) {
        // Parentheses mean a count and a value, where braces would ask for a list of two elements.
        // At 0 or less the result is empty, and AddIntervals then leaves the request untouched, so
        // a lone clip stays a single one.
        return std::vector(interval > 0 ? names.size() : 0, interval);
    }
    static float StartOn(Ref<AudioSource> source, Audio::AudioHandler request, float pitch,
                         Action on_complete) {
        return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
    }
};

namespace AudioHandlerExtensions {

inline Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group) {
    return handler.Group(static_cast<int>(group));
}
inline Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group) {
    return Group(handler, group);
}
inline Audio::AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }

} // namespace AudioHandlerExtensions

namespace Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
inline bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo; }
inline float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
// By the two switches of a settings screen: music, and all else.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    // The group's own mute is not asked: a VOICE group that is not music-like answers with the
    // mute of FX.
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX)
        .IsMuted();
}

} // namespace Audio::Common
} // namespace ZEB
