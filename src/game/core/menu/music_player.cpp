#include "game/core/menu/music_player.h"

#include "framework/core/utility/collections.h"

void MusicPlayer::OnInit() {
    if (instance()) {
        SetEnabled(false);
        return object->Destroy();
    }
    instance() = this;
    object->KeepAcrossScenes();
}

void MusicPlayer::OnStart() {
    audioSource_ = object->Get<AudioSource>();
    ZEB::Utils::ShuffleThis(musicList);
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
