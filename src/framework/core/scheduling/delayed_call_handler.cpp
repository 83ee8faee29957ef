/*
 * Turns a callback and a delay into a routine on CoroutineHandler and returns its handle. Schedule
 * is the common path; Invoke alone may bypass it for the next-frame queue.
 */
#include "framework/core/scheduling/delayed_call_handler.h"

#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/scheduling/next_frame_call.h"

namespace ZEB {
namespace {

// The last flag is inverted on the way: what isn't `undestroyable` is bound to the scene.
RoutineHandle Schedule(Action callback, float delay, bool repeating, bool realtime, bool undestroyable) {
    return CoroutineHandler::Start(CoroutineHandler::Wait(delay, std::move(callback), repeating, realtime),
                                   !undestroyable);
}

} // namespace

RoutineHandle DelayedCallHandler::Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    if (callback.Empty()) throw std::invalid_argument("callback");
    // With a frame of 0.016 seconds, a delay of 0.02 is scheduled and one of 0.01 is queued. On
    // the queued path `realtime` and `undestroyable` play no part, and the empty handle can't stop
    // the call.
    if (time >= Time::Delta()) return Schedule(std::move(callback), time, false, realtime, undestroyable);
    NextFrameCall::Add(std::move(callback));
    return {};
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Action callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    if (callback.Empty()) throw std::invalid_argument("callback");
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
    return Schedule(std::move(callback), repeat_rate, true, realtime, undestroyable);
}

// Counts unscaled time, so slowing the game doesn't stretch the delay. A short delay is scheduled
// too, unlike in Invoke.
RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, false, true, undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, false, false, undestroyable);
}

} // namespace ZEB
