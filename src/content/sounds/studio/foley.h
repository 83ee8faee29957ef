#pragma once

#include "content/sounds/studio/signal.h"

namespace Studio {

// The small noises that effects are put together from, each with a peak of about 1. Chance makes every one a
// little different.
class Foley {
public:
    explicit Foley(std::uint64_t seed) : random(seed) {}

    // `value`, give or take a share of it.
    float About(float value, float share = 0.1f) { return value * random.Between(1 - share, 1 + share); }

    // Something soft and heavy.
    Signal Thud(float hertz, float decay);
    // A burst of noise: short for a tick, long for a splash.
    Signal Tap(float hertz, float decay);
    Signal Knock(float hertz);
    Signal Clank(float hertz, float decay);
    Signal Whoosh(float fromHertz, float toHertz, float seconds);
    // Gravel, leaves or sparks: `count` ticks at random times.
    Signal Grains(float hertz, int count, float seconds);
    Signal Bubbles(float hertz, int count, float seconds);
    // Even noise that stays even when it is wrapped to `seconds`.
    Signal Hiss(float hertz, float sharpness, float seconds);
    // An electric motor. It loops if `hertz` times `seconds` is whole.
    static Signal Hum(float hertz, float seconds);
    // The keys one after another on small bells.
    static Signal Chimes(std::initializer_list<int> keys, float apart, float decay);

    RandomGenerator random;

private:
    template <class Make>
    Signal Scatter(int count, float seconds, Make make);
};

} // namespace Studio
