#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

class RunningRoutine;
class RoutineHandle;

// When a suspended routine goes on. Every awaitable below boils down to one of these.
struct Wait {
    enum class Pass { Frame, Physics, EndOfFrame };

    Pass pass = Pass::Frame;
    float seconds = 0;
    bool unscaled = false;
    bool (*ready)(void*) = nullptr; // When set, it alone decides, and may do so in the frame that it began.
    void* context = nullptr;
};

// What the promises of all coroutines that the scheduler runs have in common.
struct ScheduledPromise {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        static std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().caller ? done.promise().caller : std::noop_coroutine();
        }
    };

    static std::suspend_always initial_suspend() { return {}; }
    static ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

// Work over time, written as a coroutine. It does nothing until it is started (Component::StartRoutine) or
// awaited by another routine, to which its exceptions then pass. Take parameters by value, and never write
// one as a capturing lambda: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type : ScheduledPromise {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        static void return_void() {}
    };

    // A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    explicit operator bool() const { return bool(coroutine_); }

    bool await_ready() const { return !coroutine_; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_ && coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// Hands a suspended coroutine to the scheduler. For awaitables; any promise with a `running` can use them.
void Suspend(RunningRoutine& running, std::coroutine_handle<> at, const Wait& wait);

struct TimedWait : std::suspend_always {
    Wait wait;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> at) const {
        Suspend(*at.promise().running, at, wait);
    }
};

// The waits for frames and seconds last until the next frame at least.
[[nodiscard]] inline TimedWait NextFrame() { return {}; }
[[nodiscard]] inline TimedWait Seconds(float seconds) { return {{}, {.seconds = seconds}}; }
// Goes on while the time scale is 0.
[[nodiscard]] inline TimedWait UnscaledSeconds(float seconds) {
    return {{}, {.seconds = seconds, .unscaled = true}};
}
[[nodiscard]] inline TimedWait NextPhysicsStep() { return {{}, {.pass = Wait::Pass::Physics}}; }
[[nodiscard]] inline TimedWait EndOfFrame() { return {{}, {.pass = Wait::Pass::EndOfFrame}}; }

// `co_await Until([&] { return door->IsOpen(); });` asks once a frame, and does not wait if it already holds.
template <class Condition>
class [[nodiscard]] Until {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}

    bool await_ready() { return bool(condition_()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> at) {
        const auto ready = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Suspend(*at.promise().running, at, {.ready = ready, .context = this});
    }
    void await_resume() const {}

private:
    Condition condition_;
};

// A routine that was started. It is true while that runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running_(running) {}

    explicit operator bool() const { return bool(running_); }
    // A routine that is stopped from inside runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([running = running_] { return !running; });
    }

private:
    Ref<RunningRoutine> running_;
};
