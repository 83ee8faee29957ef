#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/globals.h"

// The places in a frame where the engine's systems do their work, in the order in which they come.
// The components' steps and the routines run where the comments say.
enum class Phase {
    // Posted actions; scene loads.
    Input,
    Pointers,
    // Start steps. Then, for each physics step that is due: OnPhysicsStep,
    Simulate,
    // and the routines that wait for it.
    Interpolate,
    // OnFrame; timed calls and routines.
    Navigation,
    Tweens,
    Animation,
    // OnAfterFrame.
    Effects,
    Layout,
    Sound,
    Draw,
    // End-of-frame routines; destruction.
    Commit,
};

// Where systems hook into the application's life. A system is a Global that subscribes in its constructor, so
// one that nothing uses costs nothing. There is one: Global<FrameLoop>().
class FrameLoop {
public:
    Event<>& At(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    Event<bool> paused; // after the components have heard of it
    Event<> quitting;   // after all objects are destroyed

    // Runs one frame that covers `seconds` of real time.
    void RunFrame(double seconds);

private:
    void Run(Phase phase);

    std::array<Event<>, static_cast<std::size_t>(Phase::Commit) + 1> phases_;
};
