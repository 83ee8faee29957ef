#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Studio {

// A finished sound at kSampleRate.
struct Recording {
    int channels = 1;
    std::vector<std::int16_t> samples; // channel by channel for each instant
};

// Plain WAV, so that any player can be used to listen to what was baked.
std::string ToWaveFile(const Recording& recording);
// Nothing for anything but a whole file as ToWaveFile writes them.
std::optional<Recording> FromWaveFile(std::string_view file);

} // namespace Studio
