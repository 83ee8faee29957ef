#pragma once

#include <string_view>
#include <vector>

// Reads the texts of a Passage. A mistake throws std::invalid_argument. Keys are numbered as for PitchOf.
namespace Studio {

inline constexpr int kQuaversPerBar = 8;
inline constexpr int kOctave = 12;

struct Note {
    int key;
    int start, length; // quavers
};

struct Chord {
    int bass, fifth;       // in the bass's range
    std::vector<int> keys; // rising, around middle C, so that one chord leads smoothly to the next
};

std::vector<Note> ReadMelody(std::string_view text);
std::vector<Chord> ReadChords(std::string_view text);

} // namespace Studio
