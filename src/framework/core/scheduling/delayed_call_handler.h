#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace ZEB {

// Delayed and repeating calls. Unless `undestroyable`, they end with the scene.
class DelayedCallHandler {
public:
    // A delay shorter than a frame goes to the next-frame queue and has no handle.
    static RoutineHandle Invoke(Action callback, float time, bool realtime = false,
                                bool undestroyable = false);
    static RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);
    static RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = false);
    static RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
    static void StopDelayedCall(RoutineHandle handle) { handle.Stop(); }
};

} // namespace ZEB
