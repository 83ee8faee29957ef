#pragma once

#include <string>

namespace ZEB::Audio {

// One stream group, as the project settings list it. Its place in that list is its number.
struct AudioGroupSettings {
    static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

    bool isMusicLike = false; // plays on through scene changes
    bool isSoloGroup = false; // a new sound replaces the old one
    float volume_multiplier = 1;

    static std::string GetDefaultNameGroup(int index) {
        return index == FX      ? "FX"
               : index == VOICE ? "VOICE"
               : index == MUSIC ? "MUSIC"
                                : "Id " + std::to_string(index);
    }
};

} // namespace ZEB::Audio
