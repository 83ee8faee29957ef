#pragma once

#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/audio_stream_container.h"

namespace ZEB::Audio {

// The way into the audio library, which sets itself up when it is first used. When a scene transition has
// darkened the screen, all but the music stops, and new sounds are refused until the load is half done.
class AudioControllerBase {
public:
    static constexpr std::string_view main_volume_settings_pref = "ZEBMainVolume";
    // Among several names, "||0.5" is a pause of half a second.
    static constexpr std::string_view PAUSE = "||";

    static AudioHandler Play(const SoundNames& sound);
    static AudioHandler Play(AudioClips clip);
    static AudioHandler Play(std::string_view name) { return Play(SoundNames{std::string(name)}); }
    static AudioHandler Play(AudioClipPtr clip) { return Play(AudioClips{std::move(clip)}); }
    static AudioHandler PlayRandom(const SoundNames& sound);
    static AudioHandler PlayRandom(const AudioClips& clip);

    // `sound` is a name or a clip. One that plays already is not started again.
    static PlayingSound PlayMusic(const auto& sound, float volume = 1, bool loop = true) {
        return Play(sound).LikeMusic().Volume(volume).AllowDuplicate(false).Loop(loop).Start();
    }
    static PlayingSound PlayVoice(const auto& sound, float volume_override = 1, bool loop = false) {
        return Play(sound).LikeVoice().Volume(volume_override).AllowDuplicate(false).Loop(loop).Start();
    }

    // The listener's, so also for sounds that do not go through the library.
    static float GetVolume();
    static void SetVolume(float volume, bool save_prefs);
    static bool IsMuted() { return GetVolume() == 0; }
    static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsPaused();
    static void Pause(bool param);

    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    static void MuteAllStreams(bool mute, bool save_prefs);
    static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
    static bool IsEnabledSounds();

    // Gives how many it reached.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static void Release(bool leave_music);
    static void ReleaseLeaveMusic() { Release(true); }
    static void ReleaseOnChangeScene(bool enabled);
    static bool IsValidPlay();
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence);

    // Throws std::out_of_range for a number that the settings have no group for.
    static AudioStreamContainer& GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static AudioClipPtr GetSound(std::string_view snd_name);

    static void AddMuteMusicToHiddenMenu(Ref<Object> parent);
};

} // namespace ZEB::Audio
