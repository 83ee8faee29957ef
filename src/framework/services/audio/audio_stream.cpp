/*
 * Plays one clip or a run of clips on one audio source and tells listeners when the sound is over.
 * Play() sets the state and hands over to PlaySingle() or PlaySequence(), whose routines poll the
 * source frame by frame. A sound that ends by itself goes through CompleteStream(), which calls
 * Stop(); one that is cut short goes to Stop() directly. The stream keeps its own volume, pitch
 * and mute apart from the values on the source, so that the group's settings can be applied again
 * at any time.
 */
#include "framework/services/audio/audio_stream.h"

#include "engine/core/strings.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/utility/collections.h"
#include "framework/services/audio/audio_stream_container.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::Audio {
namespace {

using Utility::kAudioLog;

RoutineHandle StartPersistent(Routine routine) { return CoroutineHandler::Start(std::move(routine), false); }

SoundNames NamesOf(const AudioClips& clips) {
    SoundNames names;
    for (const AudioClipPtr& clip : clips) names.push_back(clip ? clip->name : "");
    return names;
}

} // namespace

AudioStream::AudioStream(Ref<AudioSource> source, AudioStreamContainer& container)
    : src(source), container_(container) {
    src->playOnEnable = false;
}

Ref<AudioStream> AudioStream::Create(Ref<AudioSource> source, AudioStreamContainer& container) {
    const auto stream = std::make_shared<AudioStream>(source, container);
    container.BindStream(stream);
    return *stream;
}

PlayingSound AudioStream::Play(const SoundRequest& request, bool firstOnly) {
    if (!src) {
        kAudioLog.Error("Play is called on null AudioSource");
        return {};
    }
    OnComplete = request.complete_action;
    OnStop.Clear();
    for (const Action& action : request.stop_action) OnStop += action;

    // Must come before SetPitch(), which reads this flag through InRealTime() to decide whether
    // the time scale applies.
    src->ignoreListenerPause = request.ignore_pause;
    SetOutputMixerGroup(request.mixer_group);
    SetPitch(request.pitch);
    SetMute(false);
    SetVolume(request.volume);
    playing_ = true;
    paused_ = leaving_ = false;
    ++soundNumber_;

    if (firstOnly) PlaySingle(request);
    else PlaySequence(request);
    return PlayingSound(this);
}

void AudioStream::PlaySingle(const SoundRequest& request) {
    src->loop = request.loop;
    src->clip = request.audio_clips.at(0);
    src->SetPosition(0);
    src->Play();
    // A start beyond the clip's end wraps round: 12 s into a 5 s clip starts at 2 s.
    if (request.start_time > 0 && src->Playing())
        src->SetPosition(std::fmod(request.start_time, src->clip->Length()));
    // The monitor completes the sound at its end. Otherwise a stream on a caller's source watches
    // for the loss of that source instead.
    if (!request.loop && request.managed_call_stop) StartSoundStopMonitor();
    else if (!IsPooled()) source_watch_ = StartPersistent(WatchSource());
    Trace("Play");
}

void AudioStream::PlaySequence(const SoundRequest& request) {
    // A looping source would never reach the end that RunPass() waits for after a clip.
    src->loop = false;
    src->SetPosition(0);
    sequence_playing_ = {request.audio_clips, request.intervals.value_or(std::vector<float>()),
                         request.CalculateFullLength(), request.repeats};
    sequence_routine_ = StartPersistent(RunSequence());
    if (kAudioLog.IsEnabled())
        kAudioLog.Log("Playing sequence " + Utils::ConvertToString(NamesOf(request.audio_clips)));
}

Routine AudioStream::RunSequence() {
    while (true) {
        co_await RunPass();
        int& repeats = sequence_playing_->repeats;
        // Both 0 and 1 mean one pass. From 3 the count goes 3, 2, 1, which makes three passes; a
        // negative count is left alone and goes on until it is changed or the stream stops.
        if (repeats == 0 || repeats == 1) break;
        if (repeats > 0) --repeats;
        co_await NextFrame();
    }
    // Nothing may follow this, as the Stop() inside it ends this very routine.
    CompleteStream();
}

// An interval comes before the clip of the same index, and one more may follow the last clip. Two
// clips with intervals 1, 0.5 and 2 give: 1 s, clip 0, 0.5 s, clip 1, 2 s. That is why the index
// runs up to the size itself, where the loop breaks before it reads a clip.
Routine AudioStream::RunPass() {
    const AudioSequenceStream& sequence = *sequence_playing_;
    for (std::size_t index = 0; index <= sequence.clips.size(); ++index) {
        if (index < sequence.intervals.size()) {
            const float pause = sequence.intervals[index];
            co_await (InRealTime() ? UnscaledSeconds(pause) : Seconds(pause));
        }
        co_await Until([this] { return !paused_ || !src; });
        if (index == sequence.clips.size()) break;
        if (!src) sequence_playing_->repeats = 0; // Else an endless one would outlive its source for ever.
        if (src && sequence.clips[index]) {
            src->clip = sequence.clips[index];
            src->Play();
        }
        co_await WaitForEndAudio();
    }
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor_) sound_stop_monitor_ = StartPersistent(Watch());
}

Routine AudioStream::Watch() {
    co_await WaitForEndAudio();
    CompleteStream();
}

// Nothing else notices that a caller's source has gone while it loops; the group would list it for ever.
Routine AudioStream::WatchSource() {
    co_await Until([this] { return !src; });
    Stop();
}

// A source that is silent but not at sample 0 counts as still under way. The wait ends when an
// unpaused source is silent at its start, or when the source has gone. Meanwhile the pitch is set
// anew each frame, to follow a changing time scale.
Routine AudioStream::WaitForEndAudio() {
    do {
        co_await NextFrame();
        if (container_.HandleTimeScale()) SetPitch(pitch_self_);
    } while (src && (paused_ || src->Playing() || src->SamplePosition() != 0));
}

void AudioStream::CompleteStream() {
    if (!playing_) return;
    // Taken out first, because Stop() clears OnComplete. The actions then run on a stream that is
    // already idle, after those of OnStop.
    const std::vector<Action> actions = std::move(OnComplete);
    Trace("Completed");
    Stop();
    // Uses locals alone: Stop() may have removed the group's pointer to this stream, and with it
    // the stream.
    Utils::Attempt("Audio On Complete", [&] {
        for (const Action& action : actions) action();
    });
}

void AudioStream::Pause(bool pause) {
    if (!src) return kAudioLog.Error("Pause is called on null AudioSource");
    if (!playing_) return kAudioLog.Error("Pause is called on non-playing AudioStream");
    paused_ = pause;
    if (pause) src->Pause();
    else src->Resume();
}

void AudioStream::Stop(float fade_duration) {
    if (!playing_) return; // A fade on an idle stream would catch its next sound.
    if (!src) return Stop();
    // A sound that doesn't loop can't fade for longer than it lasts: a 3 s fade with 1 s left
    // takes 1 s.
    if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
    leaving_ = playing_; // until another ramp replaces this one
}

void AudioStream::Stop() {
    if (!playing_) return;
    // UnbindStream() drops the pointer by which the group owns this stream, so without this one
    // the rest could run on a destroyed object.
    const auto self = shared_from_this();
    smooth_volume_change_action_.Stop();
    sequence_routine_.Stop();
    source_watch_.Stop();
    sequence_playing_.reset();
    if (!IsPooled()) container_.UnbindStream(*this);
    KillSoundStopMonitor();
    playing_ = paused_ = leaving_ = false;
    if (src) {
        Trace("Stopped");
        src->Stop();
        src->clip = nullptr;
    } else {
        kAudioLog.Log("Stop is called on null AudioSource");
    }
    // A sound that is cut short never completes, so its OnComplete actions are dropped unrun. The
    // OnStop actions come last, when playing_ is already false and a further Stop() returns at
    // once.
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::SetVolume(float volume) {
    volume_self_ = volume;
    OnGroupVolume(container_.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
    if (src) src->volume = volume_self_ * volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    // The callback of the replaced ramp is never run. A fade-out that was to stop the sound is
    // thus called off by a new ramp.
    smooth_volume_change_action_.Stop();
    leaving_ = false;
    if (duration > 0 && volume_self_ != Clamp01(target)) {
        smooth_volume_change_action_ = StartPersistent(Ramp(duration, Clamp01(target), std::move(callback)));
    } else {
        SetVolume(duration > 0 ? Clamp01(target) : target);
        callback();
    }
}

Routine AudioStream::Ramp(float duration, float target, Action callback) {
    // The speed is in volume per second: from 1 to 0.25 over 3 s it is 0.25. The loop ends on
    // exact equality, so each step has to stop at the target and not pass it.
    const float speed = std::abs(volume_self_ - target) / duration;
    while (volume_self_ != target) {
        SetVolume(MoveTowards(volume_self_, target,
                              speed * (InRealTime() ? Time::UnscaledDelta() : Time::Delta())));
        co_await NextFrame();
    }
    callback();
}

void AudioStream::SetMute(bool mute) {
    mute_self_ = mute;
    if (src) src->mute = mute || container_.IsMuted();
}

void AudioStream::SetPitch(float pitch) {
    pitch_self_ = pitch;
    // The source gets the scaled pitch while pitch_self_ stays unscaled, or the scale would pile
    // up with each call. A pitch of 1.2 at time scale 0.5 gives 0.6.
    if (src) src->pitch = container_.HandleTimeScale() && !InRealTime() ? pitch * Time::Scale() : pitch;
}

// In a sequence this sets the passes left, counting the current one. For a single clip a negative
// number loops the source and drops the monitor, as there is no end to wait for; 0 or more lets
// the clip run out and complete.
void AudioStream::SetLoops(int repetitions) {
    if (src) src->loop = !sequence_playing_ && repetitions < 0;
    if (sequence_playing_) sequence_playing_->repeats = repetitions;
    else if (repetitions < 0) KillSoundStopMonitor();
    else StartSoundStopMonitor();

    if (!sequence_playing_ && repetitions > 1) {
        Log::Error("{}", Describe("Set repetitions not supported for started single play. Try set number of "
                                  "repetitions before Start playback."));
    }
}

void AudioStream::SetOutputMixerGroup(const std::string& group) {
    if (src) src->group = group;
}

int AudioStream::GetLoops() const {
    if (sequence_playing_) return sequence_playing_->repeats;
    return src && src->loop ? kEndless : 0;
}

float AudioStream::GetLength() const {
    if (sequence_playing_) return sequence_playing_->length;
    // At pitch 1.5 a 6 s clip lasts 4 s. The sign is dropped because a negative pitch changes the
    // direction and not the duration.
    return src && src->clip ? src->clip->Length() / std::abs(pitch_self_) : 0;
}

float AudioStream::GetTimeLeft() const {
    if (sequence_playing_) return sequence_playing_->length;
    if (!playing_ || !src || !src->clip) return kLengthOfNothing;
    return (src->clip->Length() - src->Position()) / std::abs(pitch_self_);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    const auto named = [&](const AudioClipPtr& clip) {
        return clip && EqualsIgnoreCase(clip->name, clip_name);
    };
    // Finds clips of the sequence that are over or still to come, too. Stop() resets
    // sequence_playing_, so playing_ need not be tested here.
    if (searchInWholeSequence && sequence_playing_)
        return std::ranges::any_of(sequence_playing_->clips, named);
    return playing_ && src && named(src->clip);
}

// Also false once the source has gone, so that Stop() then removes the stream from the group, even
// if it came from the pool.
bool AudioStream::IsPooled() const { return IsAttachedTo(container_.src_parent); }

std::string AudioStream::Describe(std::string_view event) const {
    return fmt::format("Audio: {} [{}] {}", src ? src->object->name : "source is missing", GetClipName(),
                       event);
}

void AudioStream::Trace(std::string_view event) const {
    if (ZEBSettings::settings().audio_controller_debug) Log::Info("{}", Describe(event));
}

} // namespace ZEB::Audio
