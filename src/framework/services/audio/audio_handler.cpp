/*
 * Collects the options of a sound and turns them into a playing one. Before the start the setters
 * write to the request; while the sound plays, some are refused with an error and others act on
 * the sound itself. Start goes one of three ways: it answers an empty request with
 * PlayingSound::Empty, refuses while a scene change closes the library, or calls Begin, which
 * joins a sound already there or starts a stream.
 */
#include "framework/services/audio/audio_handler.h"

#include "framework/core/scheduling/delayed_call_handler.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::Audio {
namespace {

constexpr float kRefusedStopDelay = 1; // seconds

} // namespace

// Estimates one pass, without repeats. Pitch shortens the clips but not the pauses: clips of 2 and
// 3 seconds with pauses 0 and 0.5 at pitch 2 take 1 + 0.5 + 1.5 = 3 seconds, plus one frame per
// clip and the starting constant. With abs, a negative pitch counts by its speed.
float SoundRequest::CalculateFullLength() const {
    float length = kLengthOfNothing;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (intervals && i < intervals->size()) length += (*intervals)[i];
        if (audio_clips[i]) length += audio_clips[i]->Length() / std::abs(pitch) + Time::Delta();
    }
    return length;
}

// Refuses only while the sound plays; after it has ended, the options can be set again for another
// Start.
bool AudioHandler::MayChange(std::string_view option) const {
    if (isSoundStarted()) Utility::kAudioLog.Error(fmt::format("Can't be changed {} after start", option));
    return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
    if (MayChange("Group")) request_.stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }
AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::IgnorePause(bool ignore_pause) {
    if (MayChange("Ignore Pause")) request_.ignore_pause = ignore_pause;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
    if (MayChange("Intervals")) request_.intervals = std::move(intervals);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& intervals) {
    if (intervals.empty() || !MayChange("Intervals")) return *this;
    if (!request_.intervals || request_.intervals->empty()) return Intervals(intervals);
    // Stops at the shorter list: 0 and 0.5 plus three times 0.2 gives 0.2 and 0.7, and the third
    // is dropped.
    std::ranges::transform(*request_.intervals, intervals, request_.intervals->begin(), std::plus());
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool duplicates_allowed) {
    if (MayChange("AllowDuplicate")) request_.duplicates_allowed = duplicates_allowed;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float start_time) {
    if (MayChange("StartTime")) request_.start_time = start_time;
    return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
    if (isSoundStarted()) playingSound_.Volume(volume);
    else request_.volume = volume < 0 ? 1 : volume;
    return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
    if (isSoundStarted()) playingSound_.Pitch(pitch);
    else request_.pitch = pitch;
    return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
    if (isSoundStarted()) {
        playingSound_.Loops(repetitions);
    } else {
        request_.repeats = repetitions;
        // A negative count means endless; 3 stores three repeats without the flag, and Loop(false)
        // arrives as 0.
        request_.loop = repetitions < 0;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::string group) {
    if (isSoundStarted()) playingSound_.MixerGroup(group);
    else request_.mixer_group = std::move(group);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    if (isSoundStarted()) playingSound_.OnComplete(std::move(action));
    else if (action) request_.complete_action.push_back(std::move(action));
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action) {
    if (isSoundStarted()) playingSound_.OnStop(std::move(action));
    else if (action) request_.stop_action.push_back(std::move(action));
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    request_.managed_call_stop = false;
    return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    if (request_.audio_clips.empty()) return playingSound_ = Join(PlayingSound::Empty);
    if (AudioControllerBase::IsValidPlay()) return playingSound_ = Begin(source);
    // No sound will exist that could stop, so the stop actions are called after the delay for
    // whoever waits on them; the complete actions are not.
    for (const Action& action : request_.stop_action) DelayedCallHandler::Invoke(action, kRefusedStopDelay);
    return playingSound_ = PlayingSound::Empty;
}

PlayingSound AudioHandler::Begin(Ref<AudioSource> source) {
    AudioStreamContainer& group = AudioControllerBase::GetGroup(request_.stream_group_id);
    if (const AudioClipPtr& first = request_.audio_clips.front(); first && !request_.duplicates_allowed) {
        if (const PlayingSound same = group.GetJoinable(first->name); same.IsPlaying()) return Join(same);
    }
    // Comes after the check for a joinable sound, so that joining leaves the group as it is, and
    // before a stream is taken.
    group.OnPrepareNewSound();
    const Ref<AudioStream> stream = source ? AudioStream::Create(source, group) : group.GetEmpty();
    // A pause list, even an empty one, or 2 repeats make a lone clip no longer single. A negative,
    // endless count stays single.
    const bool single = request_.audio_clips.size() == 1 && request_.repeats <= 1 && !request_.intervals;
    const PlayingSound sound = stream->Play(request_, single);
    // Cleared so that a second Start of this handler does not hand them over again; the stop
    // actions stay.
    request_.complete_action.clear();
    return sound;
}

// The joined sound takes on this request's volume, pitch and mixer group, so whoever started it
// hears the change too. The callbacks are copied and remain in the handler.
PlayingSound AudioHandler::Join(PlayingSound sound) const {
    for (const Action& action : request_.complete_action) sound.OnComplete(action);
    for (const Action& action : request_.stop_action) sound.OnStop(action);
    sound.Volume(request_.volume).Pitch(request_.pitch).MixerGroup(request_.mixer_group);
    return sound.IsSequence() ? sound.Loops(request_.repeats) : sound.Loop(request_.loop);
}

PlayingSound AudioHandler::StartPhrase(Callback<void(bool)> animation_action) {
    if (!isSoundStarted()) LikeVoice();
    // Checked before the animation is switched on, so a muted group leaves it alone.
    if (AudioControllerBase::GetGroup(request_.stream_group_id).IsMuted()) return {};
    if (animation_action) {
        animation_action(true);
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

} // namespace ZEB::Audio
