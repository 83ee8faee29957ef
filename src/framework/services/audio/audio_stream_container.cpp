/*
 * Keeps the streams of one sound group and applies the group's volume, mute and time scale to
 * them. A new sound takes an idle pool stream from GetEmpty(), which adds a source to the host
 * object when none is free. Streams on callers' sources sit in the same list and leave it through
 * UnbindStream() when they stop. Stopping a stream can therefore change the list and run
 * listeners' actions, so the loops that stop streams go over a copy.
 */
#include "framework/services/audio/audio_stream_container.h"

#include "engine/storage/prefs.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/services/audio/audio_stream.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::Audio {
namespace {

using Utility::kAudioLog;

constexpr float kFadeStepSeconds = 0.2f;

Ref<Object> CreateHost(std::string_view group) {
    const Ref<Object> host = Object::Create(fmt::format("[{}] AudioSources", group));
    host->KeepAcrossScenes();
    return host;
}

} // namespace

// The host object and the preference keys are built from stream_type_name, which must stay
// declared before them; the parameter has been moved from by then. A group called Music reads its
// volume under "zebgroupvolumeMusic", and plays at 1 if nothing is saved.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(CreateHost(stream_type_name)),
      Solo(settings.isSoloGroup),
      volume_(Prefs::GetFloat(PrefKey(settings_volume_pref), 1)),
      mute_(Prefs::GetInt(PrefKey(settings_muted_pref)) == 1) {}

void AudioStreamContainer::SaveVolume(float volume) const {
    Prefs::SetFloat(PrefKey(settings_volume_pref), volume);
    NextFrameCall::SavePrefs();
}

// A fade that runs would walk the volume back to its own target, so the volume set at once ends it.
void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    fadeVolumeAction_.Stop();
    fadeVolumeAction_ = {};
    ApplyVolume(volume, save_prefs);
}

void AudioStreamContainer::ApplyVolume(float volume, bool save_prefs) {
    if (save_prefs) SaveVolume(volume);
    // Has to be set before the loop, as VolumeMultiplierForStreams() reads it. A volume of 0.5
    // with a group multiplier of 0.6 gives the streams and the listener 0.3.
    volume_ = volume;
    for (const auto& stream : elements_) stream->OnGroupVolume(VolumeMultiplierForStreams());
    if (OnGroupVolumeChanged)
        Utils::Attempt("Audio group " + stream_type_name,
                       [this] { OnGroupVolumeChanged(VolumeMultiplierForStreams()); });
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
    if (duration <= 0) return SetVolume(volume, save_prefs);
    // Saves the end value once, up front; the steps of the fade are not saved.
    if (save_prefs) SaveVolume(volume);
    fadeVolumeAction_.Stop();
    fadeVolumeAction_ = CoroutineHandler::Start(FadeVolume(Clamp01(volume), duration), false);
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    // From 1 to 0 over 2 s each step is 0.1, one every 0.2 s. A fade shorter than one interval
    // arrives with its first step, which is taken without waiting.
    const float step = std::abs(volume_ - target) * kFadeStepSeconds / duration;
    while (volume_ != target) {
        ApplyVolume(MoveTowards(volume_, target, step), false);
        co_await UnscaledSeconds(kFadeStepSeconds);
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute_ = param;
    if (save_prefs) {
        Prefs::SetInt(PrefKey(settings_muted_pref), param);
        NextFrameCall::SavePrefs();
    }
    // Hands each stream its own switch again, and SetMute() combines it with mute_. A stream muted
    // by itself thus stays silent when the group is unmuted.
    for (const auto& stream : elements_) stream->SetMute(stream->mute_self());
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool value) {
    handle_time_scale_ = value;
    for (const auto& stream : elements_) {
        // Puts back the unscaled pitch. After switching off nothing else would do so, as
        // WaitForEndAudio() then no longer updates it; after switching on, that routine applies
        // the scale in the next frame where it runs.
        if (stream->src) stream->src->pitch = stream->pitch_self();
    }
}

int AudioStreamContainer::Count(CounterEvent& event, std::string_view snd_name, int count) const {
    // The listener gets the count by reference and may raise it, so the result covers its sounds
    // as well.
    if (event) Utils::Attempt("Audio group " + stream_type_name, [&] { event(snd_name, count); });
    return count;
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    kAudioLog.Log(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    Streams reached = Snapshot();
    // Picks the matches before the first one stops, because stop actions may start or stop other
    // sounds.
    std::erase_if(reached, [&](const auto& stream) { return !stream->IsPlayingClip(snd_name, true); });
    for (const auto& stream : reached) stream->Stop(fade_duration);
    return Count(OnStopSound, snd_name, std::ssize(reached));
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const Streams reached = Snapshot();
    for (const auto& stream : reached) stream->Stop(fade_duration);
    Count(OnStopSound, {}, std::ssize(reached));
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!Solo) return;
    int count = 0;
    for (const auto& stream : Snapshot()) {
        // Stop() would drop the OnComplete actions unrun, and whoever waits for them would wait
        // for ever. Such a sound plays on beside the new one, with an error in the log.
        if (stream->OnComplete.empty()) {
            stream->Stop(0);
            ++count;
        } else {
            kAudioLog.Error(fmt::format(
                "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                stream_type_name, stream->GetClipName()));
        }
    }
    Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    if (snd_name.empty()) return false;
    const auto plays = [&](const auto& stream) {
        return stream->IsPlayingClip(snd_name, searchInWholeSequence);
    };
    // Listeners are asked only when no stream of the group matches.
    return std::ranges::any_of(elements_, plays) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() {
    return std::ranges::any_of(elements_, &AudioStream::playing) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    for (const auto& stream : elements_) {
        if (!snd_name.empty() && stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return {};
}

PlayingSound AudioStreamContainer::GetJoinable(std::string_view snd_name) const {
    for (const auto& stream : elements_) {
        if (!stream->leaving() && stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return {};
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements_) {
        if (stream->playing()) sounds.emplace_back(*stream);
    }
    return sounds;
}

// Skips streams on callers' sources. The stream is not reserved: until Play() is called on it, a
// second call can return the same one.
Ref<AudioStream> AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements_) {
        if (stream->IsPooled() && !stream->playing()) return *stream;
    }
    kAudioLog.Log("Creating new stream on group " + stream_type_name);
    return AudioStream::Create(src_parent->Add<AudioSource>(), *this);
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    // This may destroy the stream, so a caller that still needs it must hold a shared pointer, as
    // AudioStream::Stop() does.
    std::erase_if(elements_, [&](const auto& each) { return each.get() == &stream; });
}

} // namespace ZEB::Audio
