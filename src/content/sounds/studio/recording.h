#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Studio {

// A finished sound at kSampleRate.
struct Recording {
    int channels = 1;
    std::vector<std::int16_t> samples; // channel by channel for each instant
};

// Plain WAV, so that any player can be used to listen to what was baked.
std::string ToWaveFile(const Recording& recording);

} // namespace Studio
