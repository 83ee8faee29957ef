#pragma once

#include <cmath>
#include <map>
#include <string>

#include "engine/core/globals.h"

// The volumes that sounds pass through on their way out: their group's, and that of everything.
class AudioMixer {
public:
    static constexpr float kSilence = -80; // dB

    static AudioMixer& Get() { return Global<AudioMixer>(); }

    float volume = 1;
    bool paused = false; // Sources stand still, but for those that ignore it.
    bool held = false;   // Everything stands still, while the game is covered or in the background.

    // A group's volume is the parameter of its name and "Volume", such as "MusicVolume".
    void SetParameter(std::string_view name, float decibels) {
        decibels_.insert_or_assign(std::string(GroupOf(name)), decibels);
    }
    float GetParameter(std::string_view name) const { return DecibelsOf(GroupOf(name)); }

    float GainOf(std::string_view group) const {
        const float decibels = DecibelsOf(group);
        return decibels <= kSilence ? 0 : volume * std::pow(10.f, decibels / 20);
    }

private:
    static std::string_view GroupOf(std::string_view parameter) {
        return parameter.substr(0, parameter.rfind("Volume"));
    }

    float DecibelsOf(std::string_view group) const {
        const auto found = decibels_.find(group);
        return found == decibels_.end() ? 0 : found->second;
    }

    std::map<std::string, float, std::less<>> decibels_;
};
