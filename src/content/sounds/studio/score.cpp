/*
 * Plays a score into three growing signals, left, right and what goes to the hall, and mixes them
 * at the end. Texts are read into notes and chords, instruments render the notes, and Place sets
 * them into the mix at a time counted from the current bar. Only PlayBar moves that bar on, so a
 * passage's melody has to be laid down before its accompaniment. The generator starts from a fixed
 * seed, so a score gives the same performance each time.
 */
#include "content/sounds/studio/score.h"

#include <map>

#include "content/sounds/studio/foley.h"
#include "content/sounds/studio/notation.h"

namespace Studio {
namespace {

// A player's place in the mix.
struct Seat {
    float gain;
    float pan;  // from -1, left, to 1
    float room; // how much of it the hall gives back
};

constexpr Seat kLead{0.5f, 0.1f, 0.5f}, kDescant{0.12f, 0.55f, 0.9f}, kAccompaniment{0.19f, -0.35f, 0.4f};
constexpr Seat kStrings{0.07f, 0.35f, 0.8f}, kBass{0.36f, 0, 0};
constexpr Seat kKick{0.36f, 0, 0}, kRim{0.17f, -0.15f, 0.5f}, kShaker{0.11f, 0.5f, 0.2f};
constexpr float kHallSeconds = 2;
constexpr float kStrum = 0.012f; // between the notes of a chord

// Calls `play(character, start, length)` for each note of a pattern of a Groove.
template <class Play>
void ForEachNote(std::string_view pattern, Play play) {
    // A note runs to the next character that is not a dot, or to the end: "1..15.1." gives lengths
    // 3, 1, 2 and 2. A pattern of dots alone plays nothing, as npos is past its size.
    for (std::size_t start = pattern.find_first_not_of('.'); start < pattern.size();) {
        const std::size_t end = std::min(pattern.find_first_not_of('.', start + 1), pattern.size());
        play(pattern[start], static_cast<int>(start), static_cast<int>(end - start));
        start = end;
    }
}

// Plays a score from its first bar to its last. Times are in quavers from the bar that it has come to.
class Band {
public:
    explicit Band(const Score& score) : score_(score), quaver_(30 / score.beatsPerMinute) {}

    std::array<Signal, 2> Perform() {
        Accompany(score_.introduction, {});

        Melody(score_.verse, score_.lead, kLead);
        Accompany(score_.verse, {.rhythm = true});

        Melody(score_.bridge, score_.bridgeLead, kLead);
        Accompany(score_.bridge, {.rhythm = true, .strings = true});

        Melody(score_.verse, score_.lead, kLead);
        // The bar has not moved yet, so this doubles the tune an octave higher in the same bars.
        Melody(score_.verse, score_.bridgeLead, kDescant, kOctave);
        Accompany(score_.verse, {.rhythm = true, .strings = true});

        Melody(score_.ending, score_.lead, kLead);
        for (const Chord& chord : ReadChords(score_.ending.chords))
            PlayBar(chord, {"x.......", "1......."}, {.strings = true});
        return MixDown();
    }

private:
    struct Players {
        bool rhythm = false, strings = false;
    };

    void Melody(const Passage& passage, Instrument instrument, Seat seat, int transpose = 0) {
        for (Note note : ReadMelody(passage.melody)) {
            note.key += transpose;
            Play(instrument, seat, note);
        }
    }

    void Accompany(const Passage& passage, Players players) {
        for (const Chord& chord : ReadChords(passage.chords)) PlayBar(chord, score_.groove, players);
    }

    void PlayBar(const Chord& chord, const Groove& groove, Players players) {
        // Anything but 'x' must be a digit from 1 to 4, or `at` throws std::out_of_range. Such a
        // note lasts up to three quavers, over those after it, but is not held past the bar: on
        // quaver 6 it gets 2.
        ForEachNote(groove.chords, [&](char which, int start, int length) {
            if (which == 'x') Strum(score_.accompaniment, kAccompaniment, chord, start, length);
            else
                Play(score_.accompaniment, kAccompaniment,
                     {chord.keys.at(which - '1'), start, std::min(3, kQuaversPerBar - start)});
        });
        ForEachNote(groove.bass, [&](char which, int start, int length) {
            const int key = which == '5' ? chord.fifth : chord.bass + (which == '8' ? kOctave : 0);
            Play(Bass, kBass, {key, start, length});
        });
        if (players.strings) Strum(Strings, kStrings, chord, 0, kQuaversPerBar);
        if (players.rhythm) Drum(groove.drums);
        ++bar_;
    }

    void Strum(Instrument instrument, Seat seat, const Chord& chord, int start, int length) {
        float late = 0;
        for (const int key : chord.keys)
            Play(instrument, seat, {key, start, length}, std::exchange(late, late + kStrum));
    }

    void Drum(std::string_view pattern) {
        ForEachNote(pattern, [&](char which, int start, int) {
            if (which == 'k') Place(Glide(105, 40, 0.3f).Decay(0.06f).Fade(0.002f, 0.05f), kKick, start);
            else
                Place(foley_.Tap(2200, 0.03f).Add(Struck(430, {{1, 0.8f, 0.018f}, {2.6f, 0.4f, 0.01f}})),
                      kRim, start);
        });
        for (int start = 0; start < kQuaversPerBar; ++start)
            Place(foley_.Tap(7000, start % 2 ? 0.035f : 0.018f).HighPass(4000).Fade(0.012f, 0), kShaker,
                  start);
    }

    void Play(Instrument instrument, Seat seat, Note note, float late = 0) {
        // A new entry is empty, which marks it as not yet rendered. The instruments use no chance,
        // so one rendering can serve the repeats, and Place makes them differ.
        Signal& sound = played_[instrument][{note.key, note.length}];
        if (sound.samples.empty()) sound = instrument(PitchOf(note.key), note.length * quaver_);
        Place(sound, seat, note.start, late);
    }

    // No player hits two notes alike, nor dead on time.
    void Place(const Signal& sound, Seat seat, int start, float late = 0) {
        const bool offBeat = start % 2 == 1;
        // With a swing of 0.18 at 92 beats a minute, quaver 3 of bar 2, both counted from 0, comes
        // at 19.18 quavers or 6.25 s. The random part only delays, so the first note cannot fall
        // before 0.
        const double quavers = bar_ * kQuaversPerBar + start + (offBeat ? score_.groove.swing : 0);
        const double at = quavers * quaver_ + late + foley_.random.Between(0, 0.006f);
        const float gain = foley_.About(seat.gain * (offBeat ? 0.85f : 1));
        // The squares of the two gains add up to `gain` squared, so panning does not change the
        // loudness: a pan of 0.1 gives shares of 0.67 and 0.74.
        left_.Add(sound, gain * std::sqrt((1 - seat.pan) / 2), at);
        right_.Add(sound, gain * std::sqrt((1 + seat.pan) / 2), at);
        if (seat.room > 0) hall_.Add(sound, gain * seat.room, at);
    }

    std::array<Signal, 2> MixDown() {
        // Must come after the last note, since the hall echoes what it holds by now. The larger
        // size on the right gives the two sides different echoes of equal length.
        left_.Add(hall_.Echoes(kHallSeconds, 1), 0.4f);
        right_.Add(hall_.Echoes(kHallSeconds, 1.13f), 0.4f);
        return {left_.Fade(0.005f, 1), right_.Fade(0.005f, 1)};
    }

    const Score& score_;
    float quaver_; // seconds
    int bar_ = 0;
    Foley foley_{1};
    Signal left_, right_, hall_;
    std::map<Instrument, std::map<std::pair<int, int>, Signal>> played_; // by key and length
};

} // namespace

std::array<Signal, 2> Perform(const Score& score) { return Band(score).Perform(); }

} // namespace Studio
