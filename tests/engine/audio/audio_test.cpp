/*
 * Checks playback on two levels: the source's position with no speaker connected, and the sound
 * itself as heard through a loopback speaker. Both use a one-second sine tone on a source made
 * after Launch. Loudness is judged by comparing peaks, so the mix test first takes a full-volume
 * peak to measure against.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        auto tone = std::make_shared<AudioClip>();
        for (int i = 0; i < tone->sampleRate; ++i)
            tone->samples.push_back(std::int16_t(8000 * std::sin(i * 2 * kPi / 100)));
        source = Object::Create("Horn")->Add<AudioSource>();
        source->clip = tone;
    }

    // The peaks, left and right, once a change has had time to be heard.
    Vec2 Peaks() {
        Frames();
        // The first tenth of a second is thrown away, as it may still hold sound from before the
        // change.
        AudioSystem::Get().GetSpeaker()->Listen(0.1f);
        Vec2 peaks;
        for (const Vec2 sample : AudioSystem::Get().GetSpeaker()->Listen(0.02f))
            peaks = glm::max(peaks, glm::abs(sample));
        return peaks;
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, PlaybackFollowsTheClockWithoutASpeaker) {
    source->pitch = 2;
    source->SetPosition(0.25f);
    source->Play();
    Time::SetScale(0);
    Play(0.25 + kFrame);
    // 0.25 s at pitch 2 moves on by 0.5 s from 0.25, even though game time stands still.
    EXPECT_NEAR(source->Position(), 0.75, 1e-3);

    AudioMixer::Get().paused = true;
    Play(1);
    EXPECT_NEAR(source->Position(), 0.75, 1e-3);
    source->ignoreListenerPause = true;
    Play(0.2);
    // The last 0.25 s of the clip takes 0.125 s at pitch 2, so it has ended within 0.2 s.
    EXPECT_FALSE(source->Playing());
}

TEST_F(AudioTest, TheMixFollowsGroupPlaceAndPause) {
    AudioSystem::Get().Connect(Speaker::OpenLoopback());
    Object::Create("Ear")->Add<AudioListener>();
    source->loop = true;
    source->group = "Music";
    source->Play();
    const float full = Peaks().x;
    ASSERT_GT(full, 0.05f);

    AudioMixer::Get().SetParameter("MusicVolume", -20);
    // -20 dB is a tenth of the amplitude: 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(Peaks().x / full, 0.1, 0.01);
    AudioMixer::Get().SetParameter("MusicVolume", 0);

    source->positional = true;
    source->object->SetPosition({2, 0, 0});
    const Vec2 fromTheRight = Peaks();
    EXPECT_GT(fromTheRight.y, fromTheRight.x * 2);

    source->Pause();
    EXPECT_LT(Peaks().y, 1e-3f);
    source->Resume();
    EXPECT_NEAR(Peaks().y, fromTheRight.y, 0.01);
    source->object->DestroyNow();
    EXPECT_LT(Peaks().y, 1e-3f);
}

} // namespace
