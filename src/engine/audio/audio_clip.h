#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound, as samples in memory. Only a clip of one channel can be heard from a place.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples; // channel by channel for each instant

    int SampleCount() const { return static_cast<int>(samples.size()) / channels; }
    // Seconds.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
