#include "game/core/menu/music_player.h"

#include "framework/services/audio/audio_controller.h"
#include "support/engine_test.h"

namespace {

constexpr int kSampleRate = 8000;

// Two scenes that each bring a player of their own, of three short pieces.
class MusicPlayerTest : public EngineTest {
protected:
    GameDefinition Game() override { return {.scenes = {{"First", &AddPlayer}, {"Second", &AddPlayer}}}; }

    static void AddPlayer() {
        const Ref<Object> music = Object::Create("Music");
        music->Add<AudioSource>();
        std::vector<AudioClipPtr>& list = music->Add<MusicPlayer>()->musicList;
        for (const char* name : {"A", "B", "C"}) {
            list.push_back(std::make_shared<AudioClip>(
                AudioClip{.name = name,
                          .sampleRate = kSampleRate,
                          .samples = std::vector<std::int16_t>(kSampleRate / 2)}));
        }
    }

    static std::string Playing() {
        const Ref<MusicPlayer> player = MusicPlayer::instance();
        return player ? player->object->Get<AudioSource>()->clip->name : "";
    }

    // The pieces in the order that they begin, over `seconds`.
    std::string Listen(double seconds) {
        std::string heard;
        for (double played = 0; played < seconds; played += kFrame) {
            Frames();
            if (heard.empty() || heard.back() != Playing().front()) heard += Playing();
        }
        return heard;
    }
};

// One shuffle for the whole run: the same order over and over, also in the next scene, whose own player goes.
TEST_F(MusicPlayerTest, OnePlayerGoesRoundOneShuffledOrderAcrossScenes) {
    const std::string heard = Listen(3.4);
    ASSERT_EQ(heard.size(), 7) << heard;
    EXPECT_EQ(heard.substr(3), heard.substr(0, 4));
    EXPECT_TRUE(std::ranges::is_permutation(heard.substr(0, 3), std::string("ABC"))) << heard;

    const Ref<MusicPlayer> first = MusicPlayer::instance();
    World::Load("Second");
    Frames(2);
    EXPECT_EQ(MusicPlayer::instance(), first);
    EXPECT_EQ(World::FindAll<MusicPlayer>().size(), 1);
    const std::string later = Listen(3);
    EXPECT_NE(heard.find(later.substr(0, 3)), std::string::npos) << heard << " then " << later;
}

// The music has a source of its own, which follows the library's MUSIC group, as the developer menu mutes it.
TEST_F(MusicPlayerTest, ThePlayersSourceFollowsTheMuteOfTheMusicGroup) {
    Frames(2);
    const Ref<AudioSource> source = MusicPlayer::instance()->object->Get<AudioSource>();
    ZEB::Audio::AudioStreamContainer& music = ZEB::AudioController::GetGroup(ZEB::StreamGroup::MUSIC);
    for (const bool muted : {true, false}) {
        music.Mute(muted, false);
        EXPECT_EQ(source->mute, muted);
    }
}

} // namespace
