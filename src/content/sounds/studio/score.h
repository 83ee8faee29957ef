#pragma once

#include <array>
#include <string_view>

#include "content/sounds/studio/instruments.h"

namespace Studio {

// Bars of eight quavers, parted by '|'.
struct Passage {
    std::string_view chords; // one a bar: "Cmaj7 | Am7 | D/F#"
    std::string_view melody; // notes with their lengths in quavers, '-' for a rest: "E5:3 Bb4:1 -:4 | ..."
};

// What the band plays in every bar, a character a quaver. A '.' lets the last note ring on.
struct Groove {
    std::string_view chords; // 'x' for the whole chord, a digit for one of its notes from the bottom
    std::string_view bass;   // '1' for the root, '5' for the fifth, '8' for the octave
    std::string_view drums;  // 'k' for the kick, 'r' for the rim; a shaker keeps time throughout
    float swing = 0;         // how late the off-beats come, in quavers
};

// A piece of music. It is played as introduction, verse, bridge, verse with the whole band, and ending.
struct Score {
    float beatsPerMinute;
    Instrument lead, bridgeLead, accompaniment;
    Groove groove;
    Passage introduction, verse, bridge, ending;
};

// Left and right. A mistake in the notation throws std::invalid_argument.
std::array<Signal, 2> Perform(const Score& score);

} // namespace Studio
