#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"

namespace ZEB {

// Moves a number or a point to a target at constant speed. Set it up by chaining, then start Run().
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, Callback<void(float)> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<void(Vec3)> onChange);

    DoSmoothInstruction& OnComplete(Action complete);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    // The number of runs; a negative one never ends.
    DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
    // Runs from the target to the start.
    DoSmoothInstruction& From();

    Routine Run() const { return Play(*this); }

private:
    static Routine Play(DoSmoothInstruction motion);
    // Whether the run has arrived.
    bool Step();

    Vec3 start_, current_, target_;
    float speed_ = 0;
    int repeats_ = 0;
    bool yoyo_ = false;
    bool unscaled_ = false;
    Callback<void(Vec3)> onChange_;
    Event<> complete_;
};

namespace Utils {

// The speed that covers the way in `duration`; 0 when that is 0.
inline float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
}
inline float CalcMultiplier(float current, float target, float duration) {
    return CalcMultiplier(kRight * current, kRight * target, duration);
}

} // namespace Utils
} // namespace ZEB
