#include "game/core/menu/music_player.h"

#include "framework/services/audio/audio_controller.h"
#include "game/player/controller/game_utils.h"

void MusicPlayer::OnInit() {
    if (instance()) {
        SetEnabled(false);
        return object->Destroy();
    }
    instance() = this;
    object->KeepAcrossScenes();
}

// The music plays through a source of its own, so it follows the mute of the library's MUSIC group itself:
// the developer menu's "Enable Music" switches that.
void MusicPlayer::OnStart() {
    audioSource_ = object->Get<AudioSource>();
    ZEB::Audio::AudioStreamContainer& music = ZEB::AudioController::GetGroup(ZEB::StreamGroup::MUSIC);
    OnMusicMuted(music.IsMuted());
    music.OnGroupMuted += {this, &MusicPlayer::OnMusicMuted};
    Trekline::Utils::GameUtils::Shuffle(musicList);
    PlayMusic();
}

void MusicPlayer::OnFrame() {
    if (!audioSource_->Playing()) PlayMusic();
}

void MusicPlayer::PlayMusic() {
    if (musicList.empty()) return;
    audioSource_->clip = musicList[currentTrackIndex_];
    audioSource_->Play();
    currentTrackIndex_ = (currentTrackIndex_ + 1) % musicList.size();
}

void MusicPlayer::OnMusicMuted(bool muted) { audioSource_->mute = muted; }
