#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/globals.h"

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The one clock. It moves only when the frame loop feeds it, with real durations or with made-up ones.
// Games read it through Time.
struct Clock {
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f; // A hitch slows the game down instead of making it jump.

    void BeginFrame(double seconds);
    // Whether another physics step is due in this frame; takes its time if so.
    bool TakePhysicsStep();

    double scaled = 0, unscaled = 0, sinceLaunch = 0, simulated = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    bool held = false; // Game time stands still, whatever the scale, while another program covers the game.
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
    std::optional<WallTime> virtualLaunch; // With it, the wall time follows the frames and not the host.
};

// What time it is, in seconds.
class Time {
public:
    static constexpr float kPhysicsStep = Clock::kPhysicsStep;

    // Game time since launch. It stands still while the scale is 0.
    static float Now() { return static_cast<float>(Global<Clock>().scaled); }
    // Game time that this frame covers; inside a physics step, that the step covers.
    static float Delta() {
        const Clock& clock = Global<Clock>();
        return clock.inPhysicsStep ? kPhysicsStep : clock.delta;
    }
    static float Unscaled() { return static_cast<float>(Global<Clock>().unscaled); }
    static float UnscaledDelta() { return Global<Clock>().unscaledDelta; }
    // Unlike Unscaled(), this includes hitches and time spent in the background.
    static double SinceLaunch() { return Global<Clock>().sinceLaunch; }
    static WallTime Utc();

    static float Scale() { return Global<Clock>().scale; }
    static void SetScale(float scale);

    static std::uint64_t Frame() { return Global<Clock>().frame; }
    // How far this frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsBlend();
};
