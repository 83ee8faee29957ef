#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/random.h"

// The synthesiser, and the sounds and music that are made with it. Times are seconds and pitches are hertz.
namespace Studio {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTau = 2 * kPi;

inline std::size_t SamplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// One channel of sound. Every treatment gives a new signal, so that a recipe reads as a chain.
struct Signal {
    std::vector<float> samples;

    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float Peak() const;

    // Mixes another signal in from the time `at`, growing to hold it.
    Signal& Add(const Signal& other, float gain = 1, double at = 0);

    // Each sample through `treat(sample, seconds)`, in order.
    template <class Treat>
    Signal Each(Treat treat) const {
        Signal result = *this;
        float index = 0;
        for (float& sample : result.samples) sample = treat(sample, index++ / kSampleRate);
        return result;
    }

    Signal LowPass(float hertz) const;
    Signal HighPass(float hertz) const;
    // A higher `sharpness` passes a narrower band, which rings longer.
    Signal Band(float hertz, float sharpness = 1) const { return SweptBand(hertz, hertz, sharpness); }
    Signal SweptBand(float fromHertz, float toHertz, float sharpness) const;

    // Falls to about a third in each `seconds`.
    Signal Decay(float seconds) const;
    // Rises from silence and sinks back to it, at an even power where two such slopes overlap.
    Signal Fade(float in, float out) const;
    Signal Tremolo(float hertz, float depth) const;
    // Rounds the peaks off, which adds overtones; a `drive` of 1 is mild.
    Signal Saturate(float drive) const;
    Signal WithPeak(float peak) const;
    // What a room gives back, dying away over `seconds`. Rooms of different `size` (about 1) sound unrelated.
    Signal Echoes(float seconds, float size = 1) const;
    // What lies beyond `seconds` is mixed into the beginning, which makes a loop without a seam.
    Signal Wrapped(float seconds) const;
};

// One way in which a body vibrates.
struct Partial {
    float ratio; // to the pitch
    float gain;
    float decay;
};

Signal Silence(float seconds);
Signal Noise(float seconds, RandomGenerator& random);
Signal Glide(float fromHertz, float toHertz, float seconds);
inline Signal Tone(float hertz, float seconds) { return Glide(hertz, hertz, seconds); }
// A body that is struck and left to ring, for at most `longest`.
Signal Struck(float hertz, std::initializer_list<Partial> partials, float longest = 4);

// The pitch of a key of the piano, where 69 is the A of 440 Hz.
inline float PitchOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

} // namespace Studio
