#pragma once

#include <functional>

#include "framework/core/host/agent_object.h"

namespace ZEB {

// Hosts routines for code that is no component: for as long as the application runs, or, with `bindOnScene`,
// until the scene changes.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    // Something to wait for. It makes its routine anew each time, so that the wait can repeat.
    using Instruction = std::function<Routine()>;

    static RoutineHandle Start(Routine routine, bool bindOnScene);
    static RoutineHandle Start(Instruction instruction, Action callback, bool bindOnScene, bool repeating);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    static void Stop(RoutineHandle handle) { handle.Stop(); }
    static void StopAllOnScene();

    // Waits, and then calls back; when repeating, over and over.
    static Routine Wait(Instruction instruction, Action callback, bool repeating);
    static Routine Wait(float delay, Action callback, bool repeating, bool realtime);
    static Routine InstructionCallback(Instruction instruction, Action callback, bool repeating) {
        return Wait(std::move(instruction), std::move(callback), repeating);
    }
    static Routine WaitRealtime(float time) { co_await UnscaledSeconds(time); }
    static Routine WaitScaled(float time) { co_await Seconds(time); }
    static Routine WaitEndOfFrame() { co_await EndOfFrame(); }
};

namespace CoroutineExtensions {

inline void Kill(RoutineHandle handle) { CoroutineHandler::Stop(handle); }
// Calls `complete` when `target` has finished.
RoutineHandle OnComplete(RoutineHandle target, Action complete, bool bindOnScene);

} // namespace CoroutineExtensions
} // namespace ZEB
