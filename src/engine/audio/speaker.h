#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

// The way out for sound: the sound card, or a mix in memory that a test listens to.
class Speaker {
public:
    using Channel = int;
    static constexpr Channel kNoChannel = -1;
    static constexpr int kLoopbackRate = 44100;

    struct Mix {
        float gain = 1, pitch = 1;
        bool loop = false, paused = false;
        Vec3 direction; // as the listener faces; zero for a sound from nowhere
    };

    // None when there is no sound card.
    static std::unique_ptr<Speaker> OpenSoundCard();
    static std::unique_ptr<Speaker> OpenLoopback();
    ~Speaker();

    // kNoChannel when all are busy. Nothing is heard before the first Set.
    Channel Take(const AudioClipPtr& clip, float startAt);
    void Set(Channel channel, const Mix& mix);
    void Release(Channel channel, bool ringOut);

    // For a loopback: mixes the next stretch, as pairs of left and right.
    std::vector<Vec2> Listen(float seconds);

private:
    struct Library;

    explicit Speaker(std::unique_ptr<Library> library);

    std::unique_ptr<Library> library_;
};
