/*
 * Runs the one audio library that the static calls share. The first call to Library builds it: it
 * reads the saved volume, makes a stream group for each entry of the settings and subscribes to
 * scene events. Play turns names or clips into a handler, which comes back to IsValidPlay and
 * GetGroup when it starts. The volume, mute, stop and release calls go to the mixer or the groups,
 * and the flag valid_play closes the library during a scene change.
 */
#include "framework/services/audio/audio_controller_base.h"

#include <deque>

#include "engine/audio/audio_mixer.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/utility/collections.h"
#include "framework/services/devmenu/canvas_constructor.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::Audio {
namespace {

using SceneManagement::SceneLoaderBase;
using Utility::kAudioLog;

constexpr float kInaudible = 0.01f;
constexpr float kProgressForSound = 0.5f;

struct AudioLibrary {
    AudioLibrary() {
        mixer.volume = Prefs::GetFloat(AudioControllerBase::main_volume_settings_pref, 1);
        // The first sound may be a click in the pause menu, which must not end the pause for all the others.
        if (Time::Scale() > 0) mixer.paused = false;
        // A group's number is the list size before it is added, so the first entry is 0 and gets
        // the name "FX".
        for (const AudioGroupSettings& settings : ZEBSettings::settings().audio_groups)
            groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(std::ssize(groups)));
        SceneLoaderBase::OnScreenObscured() += {this, &AudioLibrary::OnSceneTransitionStart};
        SceneLoaderBase::OnLoadProgressChange() += {this, &AudioLibrary::OnSceneLoadProgressChange};
        AdsInterop::SetMuteSounds(mixer.volume < kInaudible);
    }

    void OnSceneTransitionStart() {
        AudioControllerBase::ReleaseLeaveMusic();
        valid_play = false;
    }
    // Strictly above the threshold: a report of 0.5 still refuses sounds, 0.51 lets them in.
    void OnSceneLoadProgressChange(float percent) { valid_play = percent > kProgressForSound; }

    AudioMixer& mixer = AudioMixer::Get();
    // Groups are handed out by reference and pointer, so they must not move; a deque adds at its
    // end without relocating the others.
    std::deque<AudioStreamContainer> groups;
    bool valid_play = true;
};

AudioLibrary& Library() { return Global<AudioLibrary>(); }

// An empty handler instead of an exception lets the caller's chain run on; its Start finds no
// clips and starts nothing.
AudioHandler Refuse(std::string_view error) {
    kAudioLog.Error(error);
    return {};
}

// Turns names into clips and pauses that line up by index. Pauses add up until the next clip that
// is found: "a", "||0.5", a missing name, "||0.5", "b" gives two clips with pauses 0 and 1.
AudioHandler Queue(const SoundNames& entries) {
    AudioClips clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string_view entry : entries) {
        if (entry.starts_with(AudioControllerBase::PAUSE)) {
            pause += ParseNumber<float>(entry.substr(AudioControllerBase::PAUSE.size())).value_or(0);
        } else if (AudioClipPtr clip = AudioControllerBase::GetSound(entry)) {
            intervals.push_back(std::exchange(pause, 0));
            clips.push_back(std::move(clip));
        }
    }
    if (clips.empty())
        return Refuse("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(entries));
    // A pause left over has no clip to precede, so it becomes one extra entry after the last
    // clip's.
    if (pause > 0) intervals.push_back(pause);
    return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

} // namespace

AudioHandler AudioControllerBase::Play(const SoundNames& sound) {
    if (sound.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    if (sound.size() > 1) return Queue(sound);
    const AudioClipPtr clip = GetSound(sound.front());
    return clip ? AudioHandler({clip}) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(AudioClips clip) {
    if (clip.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    if (!clip.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler(std::move(clip));
}

AudioHandler AudioControllerBase::PlayRandom(const SoundNames& sound) {
    // An empty list goes to Play for its error, so Pick always has something to choose from.
    return sound.empty() ? Play(sound) : Play(Random().Pick(sound));
}
AudioHandler AudioControllerBase::PlayRandom(const AudioClips& clip) {
    return clip.empty() ? Play(clip) : Play(Random().Pick(clip));
}

float AudioControllerBase::GetVolume() { return Library().mixer.volume; }

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    Library().mixer.volume = volume;
    if (!save_prefs) return;
    Prefs::SetFloat(main_volume_settings_pref, volume);
    // Ads follow saved changes only: an unsaved volume leaves their mute as it was.
    AdsInterop::SetMuteSounds(volume < kInaudible);
}

bool AudioControllerBase::IsPaused() { return Library().mixer.paused; }
void AudioControllerBase::Pause(bool param) { Library().mixer.paused = param; }

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer& group : Library().groups) group.Mute(mute, save_prefs);
}

// True when the main volume is not 0 and at least one group is unmuted. Without any groups all_of
// holds, and the answer is false.
bool AudioControllerBase::IsEnabledSounds() {
    return !IsMuted() && !std::ranges::all_of(Library().groups, &AudioStreamContainer::IsMuted);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int count = 0;
    for (AudioStreamContainer& group : Library().groups) count += group.StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    const Action handler{&Library(), &AudioLibrary::OnSceneTransitionStart};
    // Removing first means that enabling twice still leaves one subscription, the constructor's
    // own included. The progress subscription is not touched.
    SceneLoaderBase::OnScreenObscured() -= handler;
    if (enabled) SceneLoaderBase::OnScreenObscured() += handler;
}

// Asking also changes the flag: once no level is loading it turns true and stays so until a scene
// event clears it, even if no report passed the half. While a level loads, the flag alone decides.
bool AudioControllerBase::IsValidPlay() { return Library().valid_play |= !SceneLoaderBase::IsLoadingLevel(); }

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(Library().groups, [&](AudioStreamContainer& group) {
        return group.IsSoundPlaying(snd_name, searchInWholeSequence);
    });
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) { return Library().groups.at(index); }

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    std::vector<AudioStreamContainer*> groups;
    for (AudioStreamContainer& group : Library().groups) groups.push_back(&group);
    return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    std::vector<AudioStreamContainer*> groups = GetGroups();
    std::erase_if(groups, [&](AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

AudioClipPtr AudioControllerBase::GetSound(std::string_view snd_name) {
    return LocalizationManager::GetSound(snd_name);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Ref<Object> parent) {
    AudioStreamContainer& music = GetGroup(AudioGroupSettings::MUSIC);
    // The toggle shows the opposite of the mute, hence both negations. The group is captured by
    // reference, which relies on it staying in the library.
    CanvasConstructor::AddToggle(parent, "Enable Music", !music.IsMuted(),
                                 [&music](auto&, bool on) { music.Mute(!on, false); });
}

} // namespace ZEB::Audio
