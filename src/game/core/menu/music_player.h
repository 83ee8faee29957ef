#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/instance.h"

// Plays the music through the source on its object, in a shuffled order, across scene changes. A second
// player removes itself.
class MusicPlayer final : public Component {
public:
    static Ref<MusicPlayer>& instance() { return InstanceOf<MusicPlayer>(); }

    std::vector<AudioClipPtr> musicList;

    void PlayMusic();

private:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;
    void OnMusicMuted(bool muted);

    Ref<AudioSource> audioSource_;
    std::size_t currentTrackIndex_ = 0;
};
