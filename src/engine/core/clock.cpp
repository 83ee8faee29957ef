/*
 * Advances the clock once per frame and then hands its game time out in fixed physics steps; what
 * is left over becomes the blend factor.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/maths.h"

void Clock::BeginFrame(double seconds) {
    const double capped = std::min<double>(seconds, kLongestFrame);
    ++frame;
    sinceLaunch += seconds;
    unscaled += capped;
    const float pace = held ? 0 : scale;
    scaled += capped * pace;
    unscaledDelta = static_cast<float>(capped);
    delta = unscaledDelta * pace;
}

// Call it until it returns false, since that last call also makes Time::Delta() cover the frame
// again. With scaled at 0.05 and simulated at 0 it grants two steps and leaves 0.01, a blend of
// 0.5.
bool Clock::TakePhysicsStep() {
    inPhysicsStep = simulated + kPhysicsStep <= scaled;
    if (inPhysicsStep) simulated += kPhysicsStep;
    return inPhysicsStep;
}

WallTime Time::Utc() {
    using namespace std::chrono;
    const Clock& clock = Global<Clock>();
    if (!clock.virtualLaunch) return floor<milliseconds>(system_clock::now());
    return *clock.virtualLaunch + round<milliseconds>(duration<double>(clock.sinceLaunch));
}

void Time::SetScale(float scale) { Global<Clock>().scale = std::max(scale, 0.f); }

float Time::PhysicsBlend() {
    const Clock& clock = Global<Clock>();
    return Clamp01(static_cast<float>(clock.scaled - clock.simulated) / kPhysicsStep);
}
