/*
 * Plays out one frame in a fixed order: posted actions and scene requests, input, starts, physics,
 * the components' frame steps with the systems between them, and finally destruction. Physics may
 * take no step or several in a frame, as the clock decides, and the rest runs once.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/object_store.h"
#include "engine/scene/step_runner.h"
#include "engine/scene/world.h"

void FrameLoop::RunFrame(double seconds) {
    auto& clock = Global<Clock>();
    auto& scheduler = Global<Scheduler>();
    auto& steps = Global<StepRunner>();

    clock.BeginFrame(seconds);
    scheduler.RunPosted();
    World::ServeRequests();
    Run(Phase::Input);
    Run(Phase::Pointers);
    steps.RunStarts();

    while (clock.TakePhysicsStep()) {
        steps.RunPhysicsStep();
        Run(Phase::Simulate);
        scheduler.Resume(Wait::Pass::Physics);
    }
    Run(Phase::Interpolate);

    steps.RunFrame();
    scheduler.Resume(Wait::Pass::Frame);
    for (const Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animation}) Run(phase);
    steps.RunAfterFrame();
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Sound, Phase::Draw}) Run(phase);

    scheduler.Resume(Wait::Pass::EndOfFrame);
    // Comes after the last routines, so that whatever they doomed is gone before Commit, while
    // anything doomed during Commit waits for the next frame.
    Global<ObjectStore>().Sweep();
    Run(Phase::Commit);
}

void FrameLoop::Run(Phase phase) {
    At(phase).ForEach([](const Action& work) { Guarded("a system of the frame loop", work); });
}
