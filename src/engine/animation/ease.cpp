/*
 * Bends a share of time into a share of the way; the out forms mirror their in forms by running on
 * the time that is left.
 */
#include "engine/animation/ease.h"

#include "engine/core/maths.h"

namespace {

float Back(float t) {
    // Starts by going below 0: t = 0.5 gives about -0.088.
    constexpr float kOvershoot = 1.70158f; // by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three parabolic hops, each a quarter as high as the last.
float Bounce(float t) {
    float x = t * 2.75f, halfWidth = 1, centre = 0;
    // Finds the hop that x falls in: t = 0.5 gives x = 1.375, so centre 1.5, halfWidth 0.5 and a
    // result of about 0.766.
    while (x > centre + halfWidth && halfWidth > 0.2f) {
        centre += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    x -= centre;
    return 1 - halfWidth * halfWidth + x * x;
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends come out exact, which tweens rely on when they test for 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}
