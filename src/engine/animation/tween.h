#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

class Timeline;

enum class LoopKind { Restart, Yoyo };

// A change over time that is under way; see Tweens for how one begins. The handle is true until it ends, and
// everything on a false one does nothing. Set it up by chaining, in the frame in which it was made.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : timeline_(timeline) {}

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    // `count` is the number of runs.
    Tween Looped(int count, LoopKind kind = LoopKind::Restart) const;
    // Goes on while the time scale is 0.
    Tween Unscaled() const;
    Tween OnComplete(Action action) const;

    explicit operator bool() const { return bool(timeline_); }
    bool operator==(const Tween&) const = default;
    bool Paused() const;
    void Pause() const;
    void Play() const;
    // From the values that it first started with, its delay included.
    void Restart() const;
    // Leaves things where they are, and does not complete.
    void Kill() const;

    auto operator co_await() const {
        return Until([timeline = timeline_] { return !timeline; });
    }

protected:
    friend class TweenSequence;

    Ref<Timeline> timeline_;
};

// Tweens, pauses and calls, one after another. It takes over the tweens that it is given.
class TweenSequence : public Tween {
public:
    // Ends early when `target` is destroyed.
    explicit TweenSequence(Ref<Tracked> target);

    const TweenSequence& Then(const Tween& tween) const;
    // Beside the last one.
    const TweenSequence& With(const Tween& tween) const;
    const TweenSequence& Pause(float seconds) const;
    const TweenSequence& Call(Action action) const;
    using Tween::Pause;
};

// Starts tweens. Each takes its first value when its delay is over, eases out unless told otherwise, and ends
// with its target.
class Tweens {
public:
    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
    static Tween Rotate(Ref<Object> object, Quat to, float seconds);
    static Tween RotateLocal(Ref<Object> object, Quat to, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    // Swells by `strength` and settles again, swinging so many more times in between.
    static Tween PunchScale(Ref<Object> object, Vec3 strength, float seconds, int swings = 0);

    // A field of the target: `Tweens::Field(group, &CanvasGroup::alpha, 1.f, 0.35f)`.
    template <class Target, class Owner, class T>
    static Tween Field(Ref<Target> target, T Owner::* field, T to, float seconds) {
        return Value<T>(
            target, [=] { return (*target).*field; }, [=](T value) { (*target).*field = value; }, to,
            seconds);
    }

    template <class T>
    static Tween Value(Ref<Tracked> target, std::function<T()> get, std::function<void(T)> set, T to,
                       float seconds) {
        return Custom(target, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Between(*from, to, t));
        });
    }

    // Calls `apply` with the eased share of the way.
    static Tween Custom(Ref<Tracked> target, float seconds, std::function<void(float)> apply);

    static std::vector<Tween> All();
    static void KillAll(Ref<Tracked> target);
    static std::size_t Count();

private:
    // Unlike Lerp, these overshoot with their ease.
    template <class T>
    static T Between(T from, T to, float t) {
        if constexpr (std::same_as<T, Quat>) return glm::slerp(from, to, t);
        else if constexpr (requires { from + to; }) return from + (to - from) * t;
        else return Lerp(from, to, t);
    }
};
