/*
 * Makes sound and reshapes it. Silence gives the samples, Each fills or changes them one at a
 * time, and Add lays signals over one another; tones, noise, filters, envelopes and echoes are
 * built on these. The filters and envelopes return a new signal, while Add changes the one it is
 * called on and grows it as needed.
 */
#include "content/sounds/studio/signal.h"

#include <algorithm>

namespace Studio {
namespace {

constexpr float kFlatSharpness = 0.707f;
constexpr float kHighestPitch = 0.45f * kSampleRate;
// After seven decays e^-7 is left, less than a thousandth.
constexpr float kDecaysToSilence = 7;

// A state-variable filter of two poles, which stays stable while it is retuned.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    Filter(float hertz, float sharpness) : damping_(1 / sharpness) { Tune(hertz); }

    // The tangent runs off to infinity at half the sample rate, so the pitch is held below that.
    void Tune(float hertz) { gain_ = std::tan(kPi * std::min(hertz, kHighestPitch) / kSampleRate); }

    // `first_` and `second_` are the memories of two integrators. The first line solves their
    // feedback for the present sample, so it needs them as the last sample left them.
    Outputs Pass(float input) {
        const float high = (input - (damping_ + gain_) * first_ - second_) / (1 + gain_ * (damping_ + gain_));
        const float band = gain_ * high + first_;
        const float low = gain_ * band + second_;
        first_ = gain_ * high + band;
        second_ = gain_ * band + low;
        // The band's gain at its centre equals the sharpness; the damping, its inverse, brings
        // that back to 1.
        return {low, band * damping_, high};
    }

private:
    float damping_, gain_ = 0, first_ = 0, second_ = 0;
};

// Sound that goes to and fro between two walls, duller at each turn.
Signal Bounce(const Signal& input, float delay, float seconds) {
    constexpr float kBrightness = 0.55f;
    const std::size_t lag = SamplesIn(delay);
    // Lets the echoes fall to a thousandth after `seconds`: with a delay of 0.0293 s and 2 s to
    // fall, each turn keeps 0.90.
    const float feedback = std::pow(0.001f, delay / seconds);
    Signal output = Silence(input.Length());
    float dulled = 0;
    for (std::size_t i = lag; i < output.samples.size(); ++i) {
        dulled += kBrightness * (output.samples[i - lag] - dulled);
        output.samples[i] = input.samples[i - lag] + feedback * dulled;
    }
    return output;
}

// Smears each echo into many without colouring it.
Signal Diffuse(const Signal& input, float delay) {
    constexpr float kSpread = 0.6f;
    const std::size_t lag = SamplesIn(delay);
    Signal output = input;
    // An all-pass: the same share goes forward negated and comes back, so pitches keep their
    // strength and just their timing is spread. `output` starts as a copy for its length alone.
    for (std::size_t i = 0; i < output.samples.size(); ++i) {
        const float earlier = i < lag ? 0 : input.samples[i - lag] + kSpread * output.samples[i - lag];
        output.samples[i] = earlier - kSpread * input.samples[i];
    }
    return output;
}

// A length of 0 gives 1 without dividing, so Fade can leave out either end.
float Slope(float seconds, float length) {
    return seconds < length ? std::sin(kPi / 2 * seconds / length) : 1;
}

} // namespace

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, float gain, double at) {
    const std::size_t first = SamplesIn(at);
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    // Taken after the resize, which may move the samples.
    float* into = samples.data() + first;
    for (const float sample : other.samples) *into++ += gain * sample;
    return *this;
}

Signal Signal::LowPass(float hertz) const {
    Filter filter(hertz, kFlatSharpness);
    return Each([&](float sample, float) { return filter.Pass(sample).low; });
}

Signal Signal::HighPass(float hertz) const {
    Filter filter(hertz, kFlatSharpness);
    return Each([&](float sample, float) { return filter.Pass(sample).high; });
}

Signal Signal::SweptBand(float fromHertz, float toHertz, float sharpness) const {
    Filter filter(fromHertz, sharpness);
    return Each([&](float sample, float time) {
        // Sweeps by equal ratios: from 400 to 1600 Hz it passes 800 halfway.
        if (fromHertz != toHertz) filter.Tune(fromHertz * std::pow(toHertz / fromHertz, time / Length()));
        return filter.Pass(sample).band;
    });
}

Signal Signal::Decay(float seconds) const {
    return Each([&](float sample, float time) { return sample * std::exp(-time / seconds); });
}

Signal Signal::Fade(float in, float out) const {
    const float length = Length();
    return Each(
        [&](float sample, float time) { return sample * Slope(time, in) * Slope(length - time, out); });
}

Signal Signal::Tremolo(float hertz, float depth) const {
    return Each([&](float sample, float time) {
        return sample * (1 - depth * (1 - std::cos(kTau * hertz * time)) / 2);
    });
}

Signal Signal::Saturate(float drive) const {
    // Setting the peak first makes the effect independent of how loud the input was.
    return WithPeak(drive).Each([](float sample, float) { return std::tanh(sample); });
}

Signal Signal::WithPeak(float peak) const {
    const float now = Peak();
    // Silence has no peak to divide by, so it gets a gain of 0.
    return Signal().Add(*this, now > 0 ? peak / now : 0);
}

Signal Signal::Echoes(float seconds, float size) const {
    // Bounce keeps the length of its input, so the added silence makes room for the tail. The
    // filter keeps the lowest notes from booming in the hall.
    const Signal input = Silence(Length() + seconds).Add(*this).HighPass(180);
    Signal room;
    for (const float delay : {0.0293f, 0.0331f, 0.0379f, 0.0419f, 0.0467f, 0.0523f})
        room.Add(Bounce(input, delay * size, seconds), 0.2f);
    for (const float delay : {0.0113f, 0.0053f, 0.0019f}) room = Diffuse(room, delay * size);
    return room;
}

Signal Signal::Wrapped(float seconds) const {
    Signal loop = Silence(seconds);
    // What runs past the end is added to the start, so `seconds` must hold at least one sample.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Signal Silence(float seconds) { return {std::vector<float>(SamplesIn(seconds))}; }

Signal Noise(float seconds, RandomGenerator& random) {
    return Silence(seconds).Each([&](float, float) { return random.Between(-1, 1); });
}

Signal Glide(float fromHertz, float toHertz, float seconds) {
    const double growth = std::pow(double(toHertz) / fromHertz, 1.0 / SamplesIn(seconds));
    // The phase is added up step by step, so the wave has no jumps while the pitch changes by a
    // constant ratio each sample.
    double step = double(kTau) * fromHertz / kSampleRate, phase = 0;
    return Silence(seconds).Each([&](float, float) {
        step *= growth;
        return static_cast<float>(std::sin(std::exchange(phase, phase + step)));
    });
}

Signal Struck(float hertz, std::initializer_list<Partial> partials, float longest) {
    Signal body;
    for (const Partial& partial : partials) {
        // Past half the sample rate a partial would fold back as a false lower pitch.
        if (hertz * partial.ratio > kHighestPitch) continue;
        // A damped sine follows from its last two samples, which is far cheaper than sin and exp.
        const double turn = double(kTau) * hertz * partial.ratio / kSampleRate;
        const double loss = std::exp(-1.0 / (partial.decay * kSampleRate));
        const double near = 2 * loss * std::cos(turn), far = loss * loss;
        double now = 0, next = loss * std::sin(turn);
        const auto ring = [&](float, float) {
            // Gives out `now`, moves `next` into its place and computes the sample after that from
            // both.
            return static_cast<float>(std::exchange(now, std::exchange(next, near * next - far * now)));
        };
        body.Add(Silence(std::min(longest, kDecaysToSilence * partial.decay)).Each(ring), partial.gain);
    }
    return body;
}

} // namespace Studio
