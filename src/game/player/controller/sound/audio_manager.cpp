/*
 * Plays single clips, either on a source that the caller supplies or on a temporary object made
 * for the sound. The temporary object carries a DestroyAfter, which removes it once the clip's
 * length has passed.
 */
#include "game/player/controller/sound/audio_manager.h"

namespace Trekline {

void AudioManager::PlaySFX(Ref<AudioSource> source, AudioClipPtr clip, float spatialBlend,
                           float rolloffDistanceMin, float rolloffDistanceMax, float volume) {
    if (!source || !clip) return;
    source->clip = std::move(clip);
    if (volume >= 0) source->volume = volume;
    if (spatialBlend >= 0) source->positional = spatialBlend >= 0.5f;
    if (rolloffDistanceMin >= 0) source->nearDistance = rolloffDistanceMin;
    if (rolloffDistanceMax >= 0) source->farDistance = rolloffDistanceMax;
    source->Play();
}

Ref<AudioSource> AudioManager::CreateSFX(AudioClipPtr clip, Vec3 position, float spatialBlend,
                                         float rolloffDistanceMin, float rolloffDistanceMax, float volume) {
    if (!clip) return {};
    const Ref<Object> holder = Object::Create("Sound");
    holder->SetPosition(position);
    // The length has to be read before the clip is moved into PlaySFX below, and lifeTime set
    // before OnStart turns it into a time of destruction.
    holder->Add<DestroyAfter>()->lifeTime = clip->Length();
    const Ref<AudioSource> source = holder->Add<AudioSource>();
    PlaySFX(source, std::move(clip), spatialBlend, rolloffDistanceMin, rolloffDistanceMax, volume);
    return source;
}

void DestroyAfter::OnFrame() {
    // Until OnStart has run the time is infinite, so an earlier frame destroys nothing.
    if (Time::Now() > destroyTime_) object->Destroy();
}

} // namespace Trekline
