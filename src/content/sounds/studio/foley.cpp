/*
 * Builds noises by layering filtered noise and damped tones, then shaping them with decays and
 * fades. The larger ones reuse the smaller: knocks and clanks start with a tap, and grains are
 * scattered taps. Chance comes from the one generator of the Foley object, so a noise also depends
 * on those made before it. Hum and Chimes draw nothing from it.
 */
#include "content/sounds/studio/foley.h"

namespace Studio {

// `seconds` bounds where the pieces start, not where they end, so the result can outlast it by one
// piece.
template <class Make>
Signal Foley::Scatter(int count, float seconds, Make make) {
    Signal all;
    for (int i = 0; i < count; ++i) {
        const float gain = random.Between(0.2f, 1), at = random.Between(0, seconds);
        all.Add(make(), gain, at);
    }
    return all.WithPeak(1);
}

Signal Foley::Thud(float hertz, float decay) {
    hertz = About(hertz);
    return Glide(hertz * 1.3f, hertz * 0.5f, 6 * decay)
        .Add(Noise(6 * decay, random).LowPass(4 * hertz).WithPeak(0.7f))
        .Decay(decay)
        .Fade(0.002f, decay)
        .WithPeak(1);
}

Signal Foley::Tap(float hertz, float decay) {
    hertz = About(hertz);
    return Noise(6 * decay, random)
        .Band(hertz, 1.2f)
        .LowPass(3 * hertz)
        .Decay(decay)
        .Fade(decay / 10, decay)
        .WithPeak(1);
}

Signal Foley::Knock(float hertz) {
    return Struck(About(hertz),
                  {{1, 1, 0.028f}, {1.9f, 0.6f, 0.018f}, {3.1f, 0.4f, 0.01f}, {5.3f, 0.2f, 0.006f}})
        .Add(Tap(5 * hertz, 0.004f), 0.5f)
        .WithPeak(1);
}

Signal Foley::Clank(float hertz, float decay) {
    Signal plate = Tap(4 * hertz, 0.005f);
    for (const float ratio : {1.f, 1.59f, 2.32f, 2.92f, 4.15f, 5.4f, 6.9f}) {
        // Higher partials are weaker and die sooner: at a ratio of 4.15 both gain and decay are
        // about halved.
        const float softer = std::sqrt(ratio);
        plate.Add(Struck(hertz, {{About(ratio, 0.04f), About(0.6f, 0.4f) / softer, decay / softer}}));
    }
    return plate.WithPeak(1);
}

Signal Foley::Whoosh(float fromHertz, float toHertz, float seconds) {
    return Noise(seconds, random)
        .SweptBand(About(fromHertz), toHertz, 1.8f)
        .LowPass(2 * std::max(fromHertz, toHertz))
        .Fade(0.4f * seconds, 0.6f * seconds)
        .WithPeak(1);
}

Signal Foley::Grains(float hertz, int count, float seconds) {
    return Scatter(count, seconds, [&] { return Tap(About(hertz, 0.4f), 0.002f); });
}

Signal Foley::Bubbles(float hertz, int count, float seconds) {
    return Scatter(count, seconds, [&] {
        // Eleven cycles of the starting pitch to a decay, so higher bubbles are shorter: at 1100
        // Hz the decay is 0.01 s.
        const float pitch = About(hertz, 0.55f), decay = 11 / pitch;
        return Glide(pitch, 1.9f * pitch, 5 * decay).Decay(decay).Fade(0.002f, decay);
    });
}

Signal Foley::Hiss(float hertz, float sharpness, float seconds) {
    // When wrapped, the fading tail lands on the rising start. Both slopes are quarter sines whose
    // squares add up to 1, so the loudness holds across the seam.
    constexpr float kOverlap = 0.1f;
    return Noise(seconds + kOverlap, random)
        .Band(hertz, sharpness)
        .LowPass(3 * hertz)
        .Fade(kOverlap, kOverlap)
        .WithPeak(1);
}

Signal Foley::Hum(float hertz, float seconds) {
    Signal motor;
    for (const float overtone : {1, 2, 3, 4, 6, 9}) motor.Add(Tone(hertz * overtone, seconds), 1 / overtone);
    return motor.WithPeak(1);
}

Signal Foley::Chimes(std::initializer_list<int> keys, float apart, float decay) {
    Signal chimes;
    float at = 0;
    for (const int key : keys) {
        const Signal bell =
            Struck(PitchOf(key), {{1, 1, decay}, {2, 0.3f, decay / 2}, {4.02f, 0.12f, decay / 5}});
        chimes.Add(bell.Fade(0.002f, decay), 1, std::exchange(at, at + apart));
    }
    return chimes.WithPeak(1);
}

} // namespace Studio
