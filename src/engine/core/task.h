#pragma once

#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

// A Routine with a result: `const int price = co_await AskPrice();`. The same rules hold. Work is cancelled
// with a std::stop_token, or by stopping the routine that awaits it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : ScheduledPromise {
        std::optional<T> result;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_value(T value) { result = std::move(value); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    static bool await_ready() { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    T await_resume() const {
        if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
        return std::move(*coroutine_.promise().result);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

// A result that comes later, once. Copies share it, and any number of routines may await it; none of them
// runs inside the call that completes it. To wait for any or all of several, use Until with their Done().
template <class T>
class Completion {
public:
    // Starts a task beside its caller. It ends with `owner`, if there is one, and then never completes.
    static Completion Of(Task<T> task, const Tracked* owner = nullptr) {
        Completion completion;
        Global<Scheduler>().Start(Drive(std::move(task), completion), owner);
        return completion;
    }

    bool Done() const { return state_->result || state_->failure; }
    // Only the first of these counts.
    void Complete(T result) const {
        if (!Done()) state_->result = std::move(result);
    }
    void Fail(std::exception_ptr failure) const {
        if (!Done()) state_->failure = std::move(failure);
    }

    // Once it is done. Throws what it failed with.
    const T& Result() const {
        if (state_->failure) std::rethrow_exception(state_->failure);
        return state_->result.value();
    }

    bool await_ready() const { return Done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> at) const {
        const auto ready = [](void* self) { return static_cast<const Completion*>(self)->Done(); };
        Suspend(*at.promise().running, at, {.ready = ready, .context = const_cast<Completion*>(this)});
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        std::optional<T> result;
        std::exception_ptr failure;
    };

    static Routine Drive(Task<T> task, Completion completion) {
        try {
            completion.Complete(co_await task);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception&) {
            completion.Fail(std::current_exception());
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Waits until `completion` is done, but for no more than so many unscaled seconds. Tells which it was.
template <class T>
Task<bool> DoneWithin(Completion<T> completion, double seconds) {
    const double deadline = Global<Clock>().unscaled + seconds;
    co_await Until([&] { return completion.Done() || Global<Clock>().unscaled >= deadline; });
    co_return completion.Done();
}
