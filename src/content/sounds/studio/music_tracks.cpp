/*
 * Holds the music as text: chords, melodies and one-bar patterns for Perform to read and play.
 * Each bar of a melody must add up to eight quavers, or reading it throws. Verses and bridges have
 * as many bars of melody as chords, since the chords alone move the band on to the next bar. The
 * table points at the scores, which are constants and so stay valid.
 */
#include "content/sounds/studio/catalogue.h"
#include "content/sounds/studio/score.h"

namespace Studio {
namespace {

// A quaver lasts 30 / 92 = 0.33 s, and the swing delays off-beats by 0.18 of that, about 0.06 s.
// The whole chord falls on quavers 0 and 3, and its third note from the bottom on 6.
constexpr Score kMorningShift{
    .beatsPerMinute = 92,
    .lead = Marimba,
    .bridgeLead = Vibraphone,
    .accompaniment = ElectricPiano,
    .groove = {.chords = "x..x..3.", .bass = "1..15.1.", .drums = "k.r..kr.", .swing = 0.18f},
    .introduction = {"Fmaj7 | G7sus"},
    .verse = {"Cmaj7 | Am7 | Dm7 | G7sus | Em7 | Am7 | Fmaj7 | G7",
              "E5:3 G5:1 E5:2 D5:2 | C5:3 E5:1 A4:4 | -:1 A4:1 C5:1 D5:1 F5:2 E5:2 | D5:6 -:2 |"
              "G5:3 B5:1 G5:2 E5:2 | E5:3 G5:1 C5:4 | -:1 A4:1 C5:1 E5:1 G5:2 E5:2 | D5:4 B4:2 -:2"},
    .bridge = {"Fmaj7 | G6 | Em7 | Am7 | Dm7 | Em7 | Fmaj7 | G7",
               "A5:4 G5:2 E5:2 | G5:3 E5:1 D5:4 | G5:4 E5:2 D5:2 | E5:3 D5:1 C5:4 |"
               "D5:2 F5:2 A5:3 G5:1 | G5:2 E5:2 B4:4 | A4:2 C5:2 E5:2 G5:2 | F5:2 E5:2 D5:3 -:1"},
    .ending = {"C6", "C5:8"},
};

// With no swing given, the off-beats are even. The 4 is in range even for a plain D or G, because
// such chords gain a fourth note, an octave above their lowest.
constexpr Score kRingRoad{
    .beatsPerMinute = 104,
    .lead = Flute,
    .bridgeLead = Marimba,
    .accompaniment = Guitar,
    .groove = {.chords = "x324x323", .bass = "1..1..5.", .drums = "k.rk..r."},
    .introduction = {"Cadd9 | D"},
    .verse = {"G | D/F# | Em7 | Cadd9 | G | Am7 | Cadd9 | D",
              "B4:2 D5:2 G5:3 F#5:1 | F#5:2 E5:1 D5:1 A4:4 | G4:2 B4:2 E5:3 D5:1 | E5:2 D5:1 C5:1 G4:4 |"
              "B4:2 D5:2 G5:2 B5:2 | A5:3 G5:1 E5:4 | G5:2 E5:2 D5:2 C5:2 | D5:6 -:2"},
    .bridge = {"Em7 | Bm7 | Cadd9 | G | Am7 | Bm7 | Cadd9 | D",
               "-:2 E5:1 F#5:1 G5:2 B5:2 | A5:2 F#5:2 D5:4 | -:2 C5:1 D5:1 E5:2 G5:2 | D5:2 B4:2 G4:4 |"
               "-:1 A4:1 C5:1 E5:1 G5:3 E5:1 | F#5:3 D5:1 B4:4 | C5:2 E5:2 G5:2 E5:2 | F#5:2 E5:2 D5:2 A4:2"},
    .ending = {"Gadd9", "G4:8"},
};

// The bass holds the root for five quavers, then the fifth for one and the octave for two.
constexpr Score kQuayside{
    .beatsPerMinute = 80,
    .lead = Vibraphone,
    .bridgeLead = Flute,
    .accompaniment = ElectricPiano,
    .groove = {.chords = "x.243.42", .bass = "1....58.", .drums = "k...r..k", .swing = 0.1f},
    .introduction = {"Bbmaj7 | C7sus"},
    .verse = {"Fmaj7 | Am7 | Bbmaj7 | C7sus | Dm7 | Am7 | Gm7 | C7sus",
              "A4:2 C5:2 E5:4 | -:1 E5:1 D5:1 C5:1 G4:4 | F4:2 A4:2 D5:3 F5:1 | D5:2 C5:6 |"
              "A4:2 D5:2 F5:4 | -:1 G5:1 E5:1 C5:1 E5:4 | D5:3 Bb4:1 A4:2 Bb4:2 | G4:6 -:2"},
    .bridge = {"Bbmaj7 | Am7 | Gm7 | Fmaj7 | Bbmaj7 | Dm7 | Gm7 | C7sus",
               "F5:3 G5:1 A5:4 | G5:2 E5:2 C5:4 | D5:3 F5:1 G5:4 | E5:2 C5:2 A4:4 |"
               "D5:2 F5:2 A5:3 G5:1 | F5:2 E5:1 D5:1 A4:4 | Bb4:2 D5:2 F5:2 D5:2 | C5:4 G4:2 Bb4:2"},
    .ending = {"Fmaj7", "A4:8"},
};

// The recipe is null because the score says what to play.
constexpr Entry kEntries[] = {
    {Sound::MusicMorningShift, "music_morning_shift", 0.8f, nullptr, 1, &kMorningShift},
    {Sound::MusicRingRoad, "music_ring_road", 0.8f, nullptr, 1, &kRingRoad},
    {Sound::MusicQuayside, "music_quayside", 0.8f, nullptr, 1, &kQuayside},
};

} // namespace

std::span<const Entry> MusicTracks() { return kEntries; }

} // namespace Studio
