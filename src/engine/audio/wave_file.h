#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

// A whole WAV file of 16-bit samples in one or two channels. Null for any other bytes.
AudioClipPtr DecodeWave(std::string name, std::string_view file);
