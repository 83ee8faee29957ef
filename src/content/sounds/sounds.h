#pragma once

#include <vector>

#include "content/sounds/studio/sound.h"
#include "engine/audio/audio_clip.h"

// The game's sounds as clips. Each is read on first use from what the build baked, and then shared.
class Sounds {
public:
    static AudioClipPtr Clip(Sound sound) { return Takes(sound).front(); }
    // Steps, splashes and crashes come in several takes, to be picked from at random; the rest in one.
    static const std::vector<AudioClipPtr>& Takes(Sound sound);
    static std::vector<AudioClipPtr> Playlist();
};
