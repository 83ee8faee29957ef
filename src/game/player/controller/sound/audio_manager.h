#pragma once

#include "engine/audio/audio_source.h"

namespace Trekline {

// The controller's one-shot sounds.
class AudioManager {
public:
    // A negative figure leaves the source's own setting. From a blend of one half on, the sound is
    // positional.
    static void PlaySFX(Ref<AudioSource> source, AudioClipPtr clip, float spatialBlend = -1,
                        float rolloffDistanceMin = -1, float rolloffDistanceMax = -1, float volume = -1);
    // On an object of its own, which goes when the clip is over. No clip gives no source.
    static Ref<AudioSource> CreateSFX(AudioClipPtr clip, Vec3 position, float spatialBlend = 1,
                                      float rolloffDistanceMin = 1, float rolloffDistanceMax = 50,
                                      float volume = 1);
};

// Destroys its object some time after its start.
class DestroyAfter final : public Component {
public:
    float lifeTime = 0; // seconds

    void OnStart() override { destroyTime_ = Time::Now() + lifeTime; }
    void OnFrame() override;

private:
    float destroyTime_ = std::numeric_limits<float>::infinity();
};

} // namespace Trekline
