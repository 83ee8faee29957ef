/*
 * Turns chord names and melody words into key numbers and quaver times. Both readers split the
 * text at bar lines; names are then read from the front, each step taking off what it has
 * understood, and Demand throws with the text it stuck at. Chords are folded into fixed octaves,
 * so their notes stay close from bar to bar.
 */
#include "content/sounds/studio/notation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

namespace Studio {
namespace {

// C2 and G3: bass notes fall within 36 to 47, and chord notes within 55 to 66 but for the octave
// added to a triad.
constexpr int kLowestBassKey = 36, kLowestChordKey = 55;
constexpr int kFifth = 7;

void Demand(bool holds, std::string_view text) {
    if (!holds) throw std::invalid_argument("Cannot read the music at \"" + std::string(text) + "\".");
}

// Takes a name such as "F#" off the text, and gives its semitones above C.
int PopNoteName(std::string_view& text) {
    // A letter's place in the string is its semitones above C, so G gives 7. Empty text would be
    // found at 0, hence the separate test.
    const std::size_t natural = std::string_view("C D EF G A B").find(text.substr(0, 1));
    Demand(!text.empty() && natural != text.npos, text);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(natural) + accidental;
}

int Number(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    Demand(number.has_value(), text);
    return *number;
}

// Octaves count from -1, so E5 gives 4 + 12 * 6 = 76.
int KeyOf(std::string_view name) {
    const int semitones = PopNoteName(name);
    return semitones + kOctave * (Number(name) + 1);
}

// The ten octaves keep the remainder from going negative. C from 55 gives 55 + 65 % 12 = 60.
int InOctaveFrom(int lowest, int semitones) { return lowest + (semitones + 10 * kOctave - lowest) % kOctave; }

std::vector<int> IntervalsOf(std::string_view quality) {
    if (quality == "maj7") return {2, 4, 7, 11}; // The ninth stands in for the root, which would grate.
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "7sus") return {0, 5, 7, 10};
    if (quality == "6") return {0, 4, 7, 9};
    if (quality == "add9") return {0, 2, 4, 7};
    Demand(quality.empty(), quality);
    return {0, 4, 7};
}

Chord ReadChord(std::string_view text) {
    const int root = PopNoteName(text);
    const std::size_t slash = text.find('/');
    // Root and fifth are folded separately, so the fifth may lie below: G gives 43 and 38.
    Chord chord{InOctaveFrom(kLowestBassKey, root), InOctaveFrom(kLowestBassKey, root + kFifth)};
    if (slash != text.npos) {
        std::string_view bass = text.substr(slash + 1);
        chord.bass = InOctaveFrom(kLowestBassKey, PopNoteName(bass));
    }
    for (const int interval : IntervalsOf(text.substr(0, slash)))
        chord.keys.push_back(InOctaveFrom(kLowestChordKey, root + interval));
    // Folding mixes up the order, but patterns count notes from the bottom. D comes out as 62, 66,
    // 57 and ends as 57, 62, 66, 69.
    std::ranges::sort(chord.keys);
    if (chord.keys.size() == 3) chord.keys.push_back(chord.keys.front() + kOctave);
    return chord;
}

} // namespace

std::vector<Note> ReadMelody(std::string_view text) {
    std::vector<Note> notes;
    if (text.empty()) return notes;
    int time = 0;
    for (const std::string& bar : Split(text, '|')) {
        const int end = time + kQuaversPerBar;
        for (const std::string& word : Split(Trim(bar), ' ')) {
            const std::vector<std::string> parts = Split(word, ':');
            const int length = Number(parts.back());
            if (parts.front() != "-") notes.push_back({KeyOf(parts.front()), time, length});
            time += length;
        }
        Demand(time == end, bar);
    }
    return notes;
}

std::vector<Chord> ReadChords(std::string_view text) {
    std::vector<Chord> chords;
    for (const std::string& bar : Split(text, '|')) chords.push_back(ReadChord(Trim(bar)));
    return chords;
}

} // namespace Studio
