#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"

namespace ZEB::Audio {

using AudioClips = std::vector<AudioClipPtr>;
using SoundNames = std::vector<std::string>;

// Seconds. What is given as the length of nothing, so that a wait for it still takes a moment.
inline constexpr float kLengthOfNothing = 0.1f;
inline constexpr int kEndless = -1; // as a number of passes

// What to play and how: the options that an AudioHandler gathers and a stream carries out.
struct SoundRequest {
    AudioClips audio_clips;
    int stream_group_id = 0;
    float volume = 1, pitch = 1;
    bool loop = false;
    int repeats = 0;      // passes of a sequence; 0 also means one
    float start_time = 0; // of a single clip
    // The pause before each clip, and perhaps one after the last.
    std::optional<std::vector<float>> intervals;
    std::string mixer_group;
    bool ignore_pause = false;
    bool duplicates_allowed = true;
    bool managed_call_stop = true;
    std::vector<Action> complete_action, stop_action;

    // Of one pass, without the pause after it.
    float CalculateFullLength() const;
};

} // namespace ZEB::Audio
