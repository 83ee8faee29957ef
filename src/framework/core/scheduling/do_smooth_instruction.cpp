/*
 * Moves a Vec3 towards its target frame by frame and reports each position to a callback; a float
 * travels as a point on the x axis. The setters change the object and return it for chaining.
 * Play() then drives a copy through Step(), handles the repeats and raises the completion event
 * after the last run.
 */
#include "framework/core/scheduling/do_smooth_instruction.h"

#include "engine/core/clock.h"

namespace ZEB {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         Callback<void(float)> onChange)
    : DoSmoothInstruction(kRight * current, kRight * target, duration,
                          [onChange](Vec3 value) { onChange(value.x); }) {}

// A duration of 0 or less starts at the target with speed 0, so the first Step() reports the
// target and arrives.
DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration,
                                         Callback<void(Vec3)> onChange)
    : start_(current),
      current_(duration > 0 ? current : target),
      target_(target),
      speed_(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      onChange_(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action complete) {
    complete_ += std::move(complete);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaled_ = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Counts the runs after the first: 3 gives 2 and 1 gives 0, while -1 stays -1 and never
    // reaches the 0 that ends Play().
    repeats_ = loopCount > 0 ? loopCount - 1 : loopCount;
    yoyo_ = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current_, target_);
    return *this;
}

bool DoSmoothInstruction::Step() {
    current_ = MoveTowards(current_, target_, (unscaled_ ? Time::UnscaledDelta() : Time::Delta()) * speed_);
    onChange_(current_);
    // The squared length saves a root; 1e-10 means a distance of 0.00001.
    return LengthSquared(target_ - current_) < 1e-10f;
}

// Taking the motion by value gives the coroutine its own copy, which lives on between frames.
Routine DoSmoothInstruction::Play(DoSmoothInstruction motion) {
    while (true) {
        while (!motion.Step()) co_await NextFrame();
        if (motion.repeats_ == 0) break;
        if (motion.repeats_ > 0) --motion.repeats_;
        // The point already stands at the old target, so swapping the ends is enough: after 0 to
        // 10 comes 10 to 0. Each leg uses up one repeat.
        if (motion.yoyo_) std::swap(motion.start_, motion.target_);
        else motion.current_ = motion.start_;
        // Without this wait, an endless motion that arrives in its first step would never give the
        // frame back.
        co_await NextFrame();
    }
    motion.complete_();
}

} // namespace ZEB
