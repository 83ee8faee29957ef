#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

template <class Signature>
class Callback;

// Something to call later, with an identity and a lifetime:
//
//     {this, &Door::Open}      equals any other of the same target and method; does not allocate
//     &SomeFunction            equals any other of the same function
//     {this, [this] { ... }}   equals its own copies
//     [] { ... }               equals its own copies; must capture nothing that can die before it
//
// The target may be a pointer or a Ref. Once a Tracked target is gone the callback is false. Calling a false
// callback does nothing and gives the result's default value.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (!function) return;
            Store(function);
            call_ = [](const Callback& self, Args... args) -> R {
                return static_cast<R>(self.Load<F>()(std::forward<Args>(args)...));
            };
        } else {
            closure_ = std::make_shared<F>(std::move(function));
            call_ = [](const Callback& self, Args... args) -> R {
                const std::shared_ptr<void> closure = self.closure_; // The call may overwrite its callback.
                return static_cast<R>((*static_cast<F*>(closure.get()))(std::forward<Args>(args)...));
            };
        }
    }

    template <class T, class Method, class Class>
    Callback(T* target, Method Class::* method) : target_(static_cast<Class*>(target)) {
        if constexpr (std::is_base_of_v<Tracked, T>) owner_ = target->GetHandle();
        Store(method);
        call_ = &CallMethod<Method, Class>;
    }

    template <class F>
        requires(!std::is_member_pointer_v<F>)
    Callback(const Tracked* owner, F function) : Callback(std::move(function)) {
        owner_ = owner->GetHandle();
    }

    template <class T, class F>
    Callback(Ref<T> target, F function) : Callback(&*target, std::move(function)) {}

    explicit operator bool() const { return call_ && (!owner_.Assigned() || owner_.Target()); }
    // Whether it was never given anything to call. Unlike the test above, this is safe on any thread.
    bool Empty() const { return call_ == nullptr; }
    bool BelongsTo(const Tracked& owner) const { return owner_ == owner.GetHandle(); }
    bool operator==(const Callback&) const = default;

    R operator()(Args... args) const { return *this ? call_(*this, std::forward<Args>(args)...) : R(); }

private:
    template <class Method, class Class>
    static R CallMethod(const Callback& self, Args... args) {
        return static_cast<R>(
            (static_cast<Class*>(self.target_)->*self.Load<Method Class::*>())(std::forward<Args>(args)...));
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(code_));
        std::memcpy(code_.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), code_.data(), sizeof(Pointer));
        return pointer;
    }

    R (*call_)(const Callback&, Args...) = nullptr;
    void* target_ = nullptr;
    std::array<std::uintptr_t, 2> code_{}; // a pointer to a function or a method
    std::shared_ptr<void> closure_;
    Handle owner_;
};

using Action = Callback<void()>;
