/*
 * Tests the audio library by listening to its sources: which clip plays when, at what volume, and
 * which callbacks come in which order. Requests are built with AudioController and started, and
 * the returned handles are then used to change, stop or question the sound. The fixture registers
 * short silent clips and a local phone service, so the timing is exact and vibrations can be read
 * back. Callbacks add marks to one shared string, which makes their order visible. Further tests
 * cover groups, fades, scene transitions, sources that die early and the settings that survive a
 * new launch.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/audio/audio_toggle.h"
#include "framework/services/audio/button_click_sound.h"
#include "framework/services/audio/vibration.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_storage.h"
#include "outside/phone/local_phone.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace {

using namespace ZEB;
using namespace ZEB::Audio;
using enum StreamGroup;
using SceneManagement::SceneLoaderBase;
using testing::ElementsAre;

class AudioLibraryTest : public EngineTest {
protected:
    // Two empty scenes are enough for a transition, and the language service is started once the
    // first of them is there.
    GameDefinition Game() override {
        return {.scenes = {{"First", [] {}}, {"Second", [] {}}},
                .afterFirstScene = {{"Language", Localization::InitLocalization::Init}}};
    }

    // Every clip lasts a second.
    void BeforeLaunch() override {
        for (const std::string name : {"a", "b", "Button - Click"}) {
            // The name is captured by value, since the loader runs after the loop variable is
            // gone. A thousand samples at a thousand per second make the clip one second long.
            Resources<const AudioClip>::Register("Sounds/NonLanguage/" + name, [name] {
                return std::make_shared<AudioClip>(AudioClip{name, 1000, 1, std::vector<std::int16_t>(1000)});
            });
        }
        // The installed service owns the phone. This pointer just reads from it and must not
        // delete it.
        phone = &static_cast<LocalPhone&>(InstallService<PhoneBridge>(std::make_unique<LocalPhone>()));
    }

    // The action writes to the fixture's string, so several callbacks leave their marks in the
    // order in which they ran.
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    static Ref<AudioSource> SourceOf(PlayingSound sound) {
        Ref<AudioSource> source;
        EXPECT_TRUE(sound.TryGetSource(source));
        return source;
    }

    // What is heard in each half second, '.' for nothing, until the sound ends.
    std::string Hear(PlayingSound sound) {
        // Fetched before the loop, because a handle no longer leads to its source once the sound
        // has ended.
        const Ref<AudioSource> source = SourceOf(sound);
        std::string heard;
        // Samples are taken at 0.3, 0.8, 1.3 seconds and so on, well away from the half-second
        // edges where clips change. The limit of 20 ends the loop for a sound that never does.
        for (Play(0.3); sound.IsPlaying() && heard.size() < 20; Play(0.5))
            heard += source->Playing() ? source->clip->name : ".";
        return heard;
    }

    std::string notes;
    LocalPhone* phone = nullptr;
};

TEST_F(AudioLibraryTest, SequencesPlayTheirClipsPausesAndPasses) {
    const auto names = [](SoundNames entries) { return AudioController::Play(entries); };
    // Two samples for each clip of a second, one for the pause of 0.5 and two for the closing
    // pause of 1.
    EXPECT_EQ(Hear(names({"a", "||0.5", "b", "||1"}).Start()), "aa.bb..");
    // A pause whose length cannot be read adds nothing, "A" finds the clip "a" regardless of case,
    // and both passes include the leading pause.
    EXPECT_EQ(Hear(names({"||x", "||0.5", "A"}).Loops(2).Start()), ".aa.aa");
    // The missing clip is dropped from the queue, while the pauses on either side of it are kept
    // and add up to a second.
    EXPECT_EQ(Hear(names({"||0.5", "gone", "||0.5", "b"}).Start()), "..bb");
    EXPECT_EQ(TakeLogged("Sound [gone] not found!"), 1);
    // Three silent samples: the written pause of 1 second plus the 0.5 passed as an argument.
    EXPECT_EQ(Hear(AudioController::PlaySound(SoundNames{"a", "||1", "b"}, FX, 0.5f, 1, false)), ".aa...bb");
    // A start beyond the end wraps around: 2.5 seconds into a clip of one second is its middle,
    // leaving half a second to hear.
    EXPECT_EQ(Hear(names({"a"}).StartTime(2.5f).Start()), "a");
    // At half the pitch the clip takes two seconds, hence four samples.
    EXPECT_EQ(Hear(names({"a"}).Pitch(0.5f).Start()), "aaaa");
    // The clips and the pause between them make 2.5 seconds. The closing pause of 9 is not
    // counted, and the rest is a small allowance on top.
    EXPECT_NEAR(names({"a", "||0.5", "b", "||9"}).CalculateFullLength(), 2.6 + 2 * kFrame, 1e-3);

    const PlayingSound endless = names({"a", "b"}).Loop(true).Start();
    EXPECT_EQ(Hear(endless).size(), 20u);
    EXPECT_TRUE(endless.Loop());
    // Switching the loop off lets the current pass finish. A pass lasts two seconds, so at most
    // four samples can follow.
    EXPECT_LE(Hear(endless.Loop(false)).size(), 4u);
}

TEST_F(AudioLibraryTest, OnlyANaturalEndCompletesAndAnOldHandleReachesNothing) {
    const auto start = [&] {
        return AudioController::Play("a").OnComplete(Note('c')).OnStop(Note('s')).Start();
    };
    // The pause outlasts the clip, so a sound that ran on underneath would have ended by the next
    // check.
    const PlayingSound first = start().Pause(true);
    Play(2);
    EXPECT_TRUE(first.IsPaused());
    first.Pause(false);
    Play(1.1);
    EXPECT_EQ(notes, "sc");

    const PlayingSound second = start();
    // The old handle's sound is over, and the commands must not touch the new one, even if it
    // plays on the same source. A completion callback given to an ended sound is still called.
    first.Volume(0).Stop().OnComplete(Note('n'));
    EXPECT_EQ(first, PlayingSound::Empty);
    EXPECT_EQ(second.Volume(), 1);
    second.Stop();
    Play(2);
    // After the first sound's "sc" comes the 's' of the second, which was stopped and therefore
    // gets no 'c', and then the 'n' from the old handle.
    EXPECT_EQ(notes, "scsn");
}

TEST_F(AudioLibraryTest, BadRequestsAreReportedAndStillCallBack) {
    // The last two differ: a lone "||1" is looked up as the name of a sound, while a list made of
    // pauses is a queue without any sound in it.
    const std::pair<AudioHandler, const char*> cases[] = {
        {AudioController::Play(SoundNames{}), "names can not be empty"},
        {AudioController::PlayRandom(AudioClips{}), "AudioClips can not be empty"},
        {AudioController::Play(AudioClipPtr()), "NULL AudioClip"},
        {AudioController::Play("||1"), "Sound [||1] not found"},
        {AudioController::Play(SoundNames{"||1", "||2"}), "No sound was found for a queue"}};
    // Copied rather than bound by const reference, since the calls below change the request.
    for (auto [request, error] : cases) {
        notes.clear();
        EXPECT_FALSE(request.OnStop(Note('s')).OnComplete(Note('c')).Start().IsPlaying());
        Frames(2);
        // Both callbacks come exactly once, completion first, whereas a sound that really played
        // gives "sc".
        EXPECT_EQ(notes, "cs");
        EXPECT_EQ(TakeLogged(error), 1) << error;
    }
    EXPECT_THROW(AudioController::Play("a").Group(3).Start(), std::out_of_range);

    AudioHandler started = AudioController::Play("a").Loop(true);
    const PlayingSound sound = started.Start();
    // After the start the group is fixed and a count of repetitions is refused, each with a
    // message, but the volume still reaches the playing sound.
    started.LikeVoice().Volume(0.25f).Loops(3);
    EXPECT_EQ(TakeLogged("Can't be changed Group after start") + TakeLogged("repetitions not supported"), 2);
    EXPECT_EQ(sound.Volume(), 0.25f);
    // The request began as an endless loop, yet the sound comes to an end after the call to Loops.
    EXPECT_TRUE(PlayUntil([&] { return !sound.IsPlaying(); }));
}

TEST_F(AudioLibraryTest, ThePoolReusesSourcesAndAFadeSparesTheNextSound) {
    for (int round = 0; round < 2; ++round) {
        // Ten sounds at once need ten sources. The second round has to find those same ten free
        // again, so the count stays at 10 and does not reach 20.
        for (int i = 0; i < 10; ++i) AudioController::PlaySound("a");
        Play(1.1);
    }
    EXPECT_EQ(AudioController::GetGroup(FX).src_parent->GetAll<AudioSource>().size(), 10u);

    // The group is told to fade out over a second just before new sounds start in it. The loop's
    // volume of 1 a quarter of a second later shows that the fade passed them by.
    AudioController::GetGroup(FX).StopSounds(1);
    const PlayingSound loop = AudioController::PlaySound("a", FX, 1, true),
                       once = AudioController::Play("b").Pitch(2).Start();
    Play(0.25);
    EXPECT_EQ(loop.Volume(), 1);
    // At double pitch the clip lasts 0.5 seconds, and 0.25 of them are gone.
    EXPECT_NEAR(once.TimeLeft(), 0.25, 0.03);
    // The name is matched regardless of case, and the result is the number of sounds being
    // stopped.
    EXPECT_EQ(AudioController::StopSound("A", 2.f), 1);
    Play(1);
    // Halfway through the fade of two seconds the sound is at 0.5, and the effects group
    // multiplies that by 0.8, which gives 0.4 at the source.
    EXPECT_NEAR(SourceOf(loop)->volume, 0.5 * 0.8, 0.02);
    Play(1.1);
    EXPECT_FALSE(AudioController::GetGroup(FX).IsSoundPlayingAny());
}

TEST_F(AudioLibraryTest, MusicIsSoloAndJoinsItsDuplicate) {
    const PlayingSound a = AudioController::PlayMusic("a");
    // The second request returns the sound already playing and gives it the new volume, which the
    // music group scales by 0.3.
    EXPECT_TRUE(AudioController::PlayMusic("a", 0.5f).Equals(a));
    EXPECT_FLOAT_EQ(SourceOf(a)->volume, 0.5f * 0.3f);
    // Unlike the first music, this one carries a completion callback. It displaces "a", but the
    // request that follows leaves it playing and logs a message.
    const PlayingSound b = AudioController::PlayMusic("b").OnComplete(Note('c'));
    EXPECT_FALSE(a.IsPlaying());
    AudioController::PlayMusic("a");
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(TakeLogged("[MUSIC] Sound b cannot be stopped due to SOLO"), 1);
}

// A sound that fades out to stop is on its way out: asking for it again starts it anew instead of joining it.
TEST_F(AudioLibraryTest, ASoundAskedForAgainWhileItFadesOutPlaysOn) {
    const std::pair<const char*, std::function<PlayingSound()>> cases[] = {
        {"music", [] { return AudioController::PlayMusic("a", 1, true); }},
        {"voice", [] { return AudioController::PlayVoice("a", 1, true); }},
        {"effect", [] { return AudioController::Play("a").Loop(true).AllowDuplicate(false).Start(); }}};
    for (const auto& [group, start] : cases) {
        const PlayingSound leaving = start();
        Play(0.2);
        // The fade takes a second, and the same sound is asked for again after half of it.
        leaving.Stop(1);
        Play(0.5);
        const PlayingSound asked = start();
        // By now the old sound's fade is over. Had the new request joined that sound, it would
        // have fallen silent with it.
        Play(1);
        EXPECT_FALSE(leaving.IsPlaying()) << group;
        EXPECT_TRUE(asked.IsPlaying()) << group;
        // Ends the loop so that the next case starts without it.
        asked.Stop();
    }
}

TEST_F(AudioLibraryTest, ATransitionStopsAndRefusesAllButRunningMusic) {
    // Both go on by themselves, so when the voice falls silent it is the transition that stopped
    // it.
    const PlayingSound music = AudioController::PlayMusic("a"),
                       voice = AudioController::PlayVoice("b", 1, true);
    SceneLoaderBase::SwitchToScene("Second");
    ASSERT_TRUE(PlayUntil([] { return !AudioController::IsValidPlay(); }));
    EXPECT_FALSE(voice.IsPlaying());
    const PlayingSound refused = AudioController::PlaySound("a");
    EXPECT_FALSE(refused.IsPlaying());
    // The sound is passed as a parameter and not captured, because the closure is gone while the
    // coroutine still waits, whereas parameters live in its frame. Waiting for a refused sound has
    // to end too, and not hang.
    const RoutineHandle wait =
        CoroutineHandler::Start([](PlayingSound sound) -> Routine { co_await sound; }(refused), false);
    EXPECT_TRUE(wait);
    EXPECT_TRUE(PlayUntil([&] { return !wait && !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_TRUE(music.IsPlaying());
    // Once the transition is over, sounds are accepted again.
    EXPECT_TRUE(AudioController::PlaySound("a").IsPlaying());
}

TEST_F(AudioLibraryTest, ASourceOfTheCallersMayDieUnderItsSound) {
    for (const bool loop : {false, true}) {
        const Ref<AudioSource> source = Object::Create("Radio")->Add<AudioSource>();
        AudioController::PlaySound(SoundNames{"a", "b"}, source, FX, 0, 1, loop, 1, Note('c'));
        Play(0.5);
        EXPECT_TRUE(source->Playing());
        // The source goes away in the middle of the first clip. The library has to notice this,
        // drop the sound from its list and still report completion.
        source->object->Destroy();
        Play(0.5);
        EXPECT_THAT(AudioController::GetGroup(FX).GetAllPlaying(), testing::IsEmpty());
    }
    // One mark for each round, the looping one included.
    EXPECT_EQ(notes, "cc");
}

// Nothing ends a looping single clip by itself, so the gone source is what has to end it.
TEST_F(AudioLibraryTest, ALoopOnASourceOfTheCallersEndsWithTheSource) {
    // Music is tried as well as effects, because the two groups treat their sounds differently.
    for (const StreamGroup group : {FX, MUSIC}) {
        const Ref<AudioSource> source = Object::Create("Radio")->Add<AudioSource>();
        AudioController::Play("a").Group(static_cast<int>(group)).Loop(true).Start(source);
        Play(0.5);
        EXPECT_TRUE(AudioController::IsSoundPlaying("a", group));
        source->object->Destroy();
        Play(0.5);
        EXPECT_FALSE(AudioController::IsSoundPlaying("a", group)) << static_cast<int>(group);
        EXPECT_THAT(AudioController::GetGroup(group).GetAllPlaying(), testing::IsEmpty());
    }
}

// A volume set at once ends a fade that runs, which would otherwise walk it back to the fade's own target.
TEST_F(AudioLibraryTest, AVolumeSetAtOnceEndsTheGroupsFade) {
    AudioStreamContainer& effects = AudioController::GetGroup(FX);
    const Ref<AudioSource> source = SourceOf(AudioController::PlaySound("a", FX, 1, true));
    // A slow fade towards silence, begun without saving.
    effects.SetVolume(0, 2, false);
    Play(0.5);
    effects.SetVolume(1, false);
    // Two seconds are longer than the 1.5 that the fade had left, so a fade still running would
    // have pulled the volume down by now.
    Play(2);
    EXPECT_EQ(effects.Volume(), 1);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(AudioLibraryTest, GroupsFadeInRealTimeFollowTheTimeScaleAndKeepWhatIsSaved) {
    AudioStreamContainer& effects = AudioController::GetGroup(FX);
    effects.SetHandleTimeScale(true);
    const Ref<AudioSource> source = SourceOf(AudioController::PlaySound("a"));
    // With the game's time standing still, the fade of one second has to run in real time. The
    // source's pitch follows the time scale down to 0.
    Time::SetScale(0);
    effects.SetVolume(0.5f, 1, true);
    Play(1.25);
    EXPECT_EQ(source->pitch, 0);
    // The group's 0.5 times its own factor of 0.8.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);

    AudioController::EnableMusic(false);
    // The last argument keeps this mute out of the saved settings, so after the relaunch the voice
    // group is heard again.
    AudioController::MuteStreams(VOICE, true, false);
    // A phrase in a muted group does not play, and its callback has not been called at this point.
    EXPECT_FALSE(AudioController::Play("a").StartPhrase([this](bool) { notes += 'p'; }).IsPlaying());
    EXPECT_EQ(notes, "");
    AudioController::SetVolume(0.005f, true);
    Frames(2);
    // The new launch has to find its settings in storage: the effects volume and the music switch
    // were saved, the voice mute was not.
    Kill();
    Launch();
    EXPECT_EQ(Common::GetGroupVolume(FX), 0.5f);
    EXPECT_TRUE(Common::IsGroupSettingsMuted(MUSIC));
    EXPECT_FALSE(AudioController::GetGroup(VOICE).IsMuted());
    EXPECT_TRUE(AdsInterop::muteSounds());
}

// The game names groups through these aliases: each has to reach its own group and no other.
TEST_F(AudioLibraryTest, TheAliasesByGroupNameReachThatGroupAlone) {
    AudioHandler voiceRequest = AudioController::Play("a").Loop(true);
    const PlayingSound voice = AudioHandlerExtensions::SetGroup(voiceRequest, VOICE).Start();
    AudioHandler effectRequest = AudioController::Play("b").Loop(true);
    const PlayingSound effect = AudioHandlerExtensions::Group(effectRequest, FX).Start();
    Play(0.1);
    EXPECT_TRUE(AudioController::IsSoundPlaying("a", VOICE));
    EXPECT_FALSE(AudioController::IsSoundPlaying("a", FX));
    // Asked for in the wrong group, the sound is not found and the count is 0.
    EXPECT_EQ(AudioController::StopSound("a", FX), 0);
    // Releasing the effects group ends its sound and leaves the voice playing.
    AudioController::Release(FX);
    Play(0.1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(AudioController::StopSound("a", VOICE), 1);
    // Addresses are compared, so the alias has to give the container itself and not a copy.
    EXPECT_EQ(&AudioHandlerExtensions::Container(VOICE), &AudioController::GetGroup(VOICE));

    // A call, the group that it has to change, and the volume expected there.
    struct Case {
        std::function<void()> set;
        StreamGroup changed;
        float volume;
    };
    // The argument order picks the overload. With a bool in second place the call is aimed at a
    // kind of group: true reaches music, false the effects.
    const std::vector<Case> cases = {{[] { AudioController::SetStreamsVolume(VOICE, 0.25f); }, VOICE, 0.25f},
                                     {[] { AudioController::SetStreamsVolume(0.5f, MUSIC); }, MUSIC, 0.5f},
                                     {[] { AudioController::SetStreamsVolume(0.75f, true); }, MUSIC, 0.75f},
                                     {[] { AudioController::SetStreamsVolume(0.125f, false); }, FX, 0.125f}};
    for (const Case& entry : cases) {
        // Read before the call, so the check after it shows that the opposite group kept its
        // volume. The values are exact in binary, which allows comparing for equality.
        const float other = AudioController::GetStreamVolume(entry.changed == MUSIC ? FX : MUSIC);
        entry.set();
        EXPECT_EQ(AudioController::GetStreamVolume(entry.changed), entry.volume);
        EXPECT_EQ(Common::GetGroupVolume(entry.changed == MUSIC ? FX : MUSIC), other);
    }
    EXPECT_TRUE(Common::IsMusicLikeGroup(MUSIC) && Common::IsSoloGroup(MUSIC));
    EXPECT_FALSE(Common::IsMusicLikeGroup(VOICE) || Common::IsSoloGroup(VOICE));
    // Muting by stream reaches every group that is not like music, so the voice group goes silent
    // along with the effects.
    AudioController::MuteStreams(FX, true, false);
    EXPECT_TRUE(Common::IsGroupSettingsMuted(VOICE));
    EXPECT_FALSE(Common::IsGroupSettingsMuted(MUSIC));

    Frames(2);
    Kill();
    Launch();
    // None of the changes made without saving come back after a new launch.
    EXPECT_EQ(AudioController::GetGroupVolume(MUSIC), 1);
    EXPECT_FALSE(AudioController::GetGroup(FX).IsMuted());
}

// A handle reaches its sound while that plays, and afterwards answers as the table of fallbacks says.
TEST_F(AudioLibraryTest, AHandleSetsItsSoundWhileItPlaysAndIsHarmlessAfterwards) {
    const PlayingSound sound = AudioController::PlaySound("a", FX, 1, true);
    const Ref<AudioSource> source = SourceOf(sound);
    // Each setter returns the handle, so calls can be chained.
    sound.Volume(0.5f).Pitch(2).Mute(true).Time(0.25f);
    EXPECT_EQ(sound.Volume(), 0.5f);
    EXPECT_EQ(sound.Pitch(), 2);
    EXPECT_TRUE(sound.Mute() && source->mute);
    EXPECT_NEAR(sound.Time(), 0.25f, 0.01f);
    EXPECT_EQ(sound.Length(), 0.5f); // at twice the speed
    EXPECT_EQ(sound.Clip()->name, "a");
    EXPECT_TRUE(sound.Loop());

    sound.Mute(false).FadeVolume(0, 0.5f, Note('f'));
    Play(0.6);
    // Fading to 0 does not end the sound: an ended one would answer 1 here, as the check further
    // down shows.
    EXPECT_EQ(sound.Volume(), 0);
    EXPECT_EQ(notes, "f");
    sound.OnStop(Note('s')).Stop();
    Frames(1);
    EXPECT_EQ(notes, "fs");
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound, PlayingSound());

    // The setter has no effect on an ended sound, and the getter answers with the fallback of 1
    // instead of the 0.3 just given.
    EXPECT_EQ(sound.Volume(0.3f).Volume(), 1);
    EXPECT_EQ(sound.Pitch(), 1);
    EXPECT_EQ(sound.Time(), 0);
    EXPECT_EQ(sound.Length(), 0.1f);
    EXPECT_EQ(sound.TimeLeft(), 0.1f);
    EXPECT_FALSE(sound.Mute() || sound.Loop() || sound.Clip());
    sound.OnComplete(Note('c'));
    // The callback of an ended sound is put off to the next frame, so the code that sets it can
    // finish first.
    EXPECT_EQ(notes, "fs");
    Frames(1);
    EXPECT_EQ(notes, "fsc");

    // Every guarded operation warns on an ended sound, also one that is given nothing to do.
    Utility::kAudioLog.SetEnabled(true);
    sound.OnComplete({});
    EXPECT_EQ(TakeLogged("Can not access the stream because it is already completed!"), 1);
}

TEST_F(AudioLibraryTest, AClickSoundsInThePauseAndVibratesUnlessThatIsSwitchedOff) {
    BuildObject("Screen", {}, [](Object& screen) {
        screen.Add<Canvas>();
        const Ref<Object> element = screen.AddChild("Vibro");
        // Filling the canvas makes sure that the tap lands on the toggle.
        element->Add<UiRect>()->Stretch();
        element->Add<Image>();
        element->Add<Toggle>();
        element->Add<AudioToggle>(AudioToggle::Toggles::Vibro);
        element->Add<ButtonClickSound>();
    });
    // Both the game's time and the mixer are stopped, yet the click has to be heard without ending
    // the pause.
    Time::SetScale(0);
    AudioMixer::Get().paused = true;
    // With no stored choice vibration counts as on, so the first tap switches it off.
    EXPECT_FALSE(Prefs::Has("vibroEnabled"));
    QueueTap("Vibro");
    Frames(2);
    EXPECT_TRUE(AudioController::IsSoundPlaying("Button - Click", FX));
    EXPECT_TRUE(AudioController::IsPaused());
    EXPECT_EQ(Prefs::GetInt("vibroEnabled", 1), 0);
    // The first tap has just turned vibration off and so gives none, though its sound plays. The
    // second turns it on again and is felt at once.
    EXPECT_THAT(phone->Vibration(), ElementsAre());
    QueueTap("Vibro");
    Play(1.1);
    EXPECT_FALSE(AudioController::IsSoundPlaying("Button - Click", FX));
    EXPECT_THAT(phone->Vibration(), ElementsAre(20));
}

TEST_F(AudioLibraryTest, VibrationGivesUpOnAMissingPlugin) {
    // With the plugin present, the pattern reaches the phone unchanged.
    Vibration::VibratePattern({0, 30, 10});
    EXPECT_THAT(phone->Vibration(), ElementsAre(0, 30, 10));
    Device::Profile().services.Set("phone",
                                   Json().Set("missingPlugins", std::vector{PhoneBridge::kVibration}));
    Vibration::Cancel();
    // Cancel has already met the missing plugin, and switching vibration on again must not revive
    // it. The three calls together leave one message.
    Vibration::SetEnabled(true, false);
    Vibration::Vibrate(5);
    EXPECT_EQ(TakeLogged("class not found!"), 1);
    EXPECT_FALSE(Vibration::IsEnabled());
}

} // namespace
