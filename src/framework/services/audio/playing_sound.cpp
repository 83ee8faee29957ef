/*
 * Implements the handle to one started sound, which forwards calls to its stream for as long as
 * that sound lasts. Streams are used again, so the handle remembers the number of its sound as
 * well as the stream. Each operation first goes through Stream(), or through Access() and
 * Source(), which build on it; when these give null, getters return a neutral value and setters do
 * nothing.
 */
#include "framework/services/audio/playing_sound.h"

#include "framework/core/scheduling/next_frame_call.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::Audio {

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(Ref<AudioStream> stream) {
    // An idle stream gives an empty handle, so Play() must mark the stream as playing before it
    // makes one.
    if (!stream || !stream->playing()) return;
    stream_ = stream;
    sound_ = stream->SoundNumber();
}

AudioStream* PlayingSound::Stream() const {
    // Playing alone proves nothing, as the stream may be on its next sound. A handle to sound 4
    // gives null once the stream has gone on to sound 5.
    return stream_ && stream_->playing() && stream_->SoundNumber() == sound_ ? stream_.Get() : nullptr;
}

AudioStream* PlayingSound::Access() const {
    AudioStream* stream = Stream();
    // A number of 0 means there never was a sound, which is no news for the log.
    if (!stream && sound_ != 0)
        Utility::kAudioLog.Log("Can not access the stream because it is already completed!");
    return stream;
}

AudioSource* PlayingSound::Source() const { return Access() ? stream_->src.Get() : nullptr; }
bool PlayingSound::KeepWaiting() const { return Stream() || !AudioControllerBase::IsValidPlay(); }

bool PlayingSound::IsSequence() const { return Stream() && stream_->IsSequence(); }
bool PlayingSound::IsPaused() const { return Access() && stream_->paused(); }
// The source can go while the stream still counts as playing, hence the second test.
AudioClipPtr PlayingSound::Clip() const { return Stream() && stream_->src ? stream_->src->clip : nullptr; }
float PlayingSound::Length() const { return Stream() ? stream_->GetLength() : kLengthOfNothing; }
float PlayingSound::TimeLeft() const { return Access() ? stream_->GetTimeLeft() : kLengthOfNothing; }
bool PlayingSound::IgnoreListenerPause() const { return Source() && stream_->src->ignoreListenerPause; }
float PlayingSound::Volume() const { return Access() ? stream_->volume_self() : 1; }
bool PlayingSound::Mute() const { return Access() && stream_->mute_self(); }
float PlayingSound::Pitch() const { return Access() ? stream_->pitch_self() : 1; }
int PlayingSound::Loops() const { return Access() ? stream_->GetLoops() : 0; }
std::string PlayingSound::MixerGroup() const { return Source() ? stream_->src->group : ""; }
float PlayingSound::Time() const { return Source() ? stream_->src->Position() : 0; }

bool PlayingSound::TryGetSource(Ref<AudioSource>& source) const {
    // Also clears the caller's reference on failure, so no earlier source is left in it.
    source = Access() && stream_->IsPooled() ? stream_->src : nullptr;
    return bool(source);
}

PlayingSound PlayingSound::Volume(float volume) const {
    if (Access()) stream_->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    // If the sound is over, the callback is dropped and not run later, unlike the actions of
    // OnComplete() and OnStop().
    if (Access()) stream_->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
    if (Access()) stream_->SetMute(mute);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (Access()) stream_->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (Access()) stream_->SetLoops(repetitions);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(const std::string& group) const {
    if (Access()) stream_->SetOutputMixerGroup(group);
    return *this;
}

PlayingSound PlayingSound::Time(float time) const {
    if (AudioSource* source = Source()) source->SetPosition(time);
    return *this;
}

PlayingSound PlayingSound::Pause(bool paused) const {
    if (Access()) stream_->Pause(paused);
    return *this;
}

PlayingSound PlayingSound::Stop() const {
    const PlayingSound self = *this; // A stop action may drop whatever holds this handle.
    if (Stream()) stream_->Stop();
    return self;
}

PlayingSound PlayingSound::Stop(float fade_duration) const {
    const PlayingSound self = *this;
    if (Stream()) stream_->Stop(fade_duration);
    return self;
}

// Without a stream it warns also for an empty action, as every guarded operation does.
PlayingSound PlayingSound::OnComplete(Action action) const {
    // Asked before the action is checked, so that the log line appears for an empty action too.
    const bool live = Access();
    if (!action) return *this;
    // The sound's own list runs it at a natural end; Stop() discards it.
    if (live) stream_->OnComplete.push_back(std::move(action));
    else NextFrameCall::Add(std::move(action));
    return *this;
}

PlayingSound PlayingSound::OnStop(Action action) const {
    // Unlike an OnComplete action, this one runs however the sound ends.
    if (Access()) stream_->OnStop += std::move(action);
    else if (action) NextFrameCall::Add(std::move(action));
    return *this;
}

} // namespace ZEB::Audio
