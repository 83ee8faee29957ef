#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

class Tracked;

// Thrown by a Ref that is used while it is empty, or after its target was destroyed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An index and a generation in the table of living targets: a Ref without its type. Main thread only.
class Handle {
public:
    Tracked* Target() const {
        if (generation_ == 0) return nullptr;
        const Slot& slot = slots_[index_];
        return slot.generation == generation_ ? slot.target : nullptr;
    }
    // Whether it ever named a target, living or not.
    bool Assigned() const { return generation_ != 0; }
    auto operator<=>(const Handle&) const = default;

    [[noreturn]] void ThrowMissing(const std::type_info& wanted) const;

private:
    friend class Tracked;

    struct Slot {
        Tracked* target;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    // The table outlives each Application, so that a Ref left from an earlier one stays false.
    static constinit std::vector<Slot> slots_;
    static constinit std::uint32_t firstFree_;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// The base of everything that a Ref can point at. Made and destroyed on the main thread.
class Tracked {
public:
    Tracked();
    virtual ~Tracked() { Untrack(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle_; }

protected:
    // Turns every Ref to this false ahead of the destructor.
    void Untrack();

private:
    Handle handle_;
};

// A checked reference. It is false once its target is destroyed, and using it then throws MissingReference.
// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->GetHandle() : Handle()) {}
    Ref(T& target) : handle_(target.GetHandle()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(Ref<U> other) : handle_(other.GetHandle()) {}

    explicit operator bool() const { return handle_.Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            handle_.ThrowMissing(typeid(T));
        return *target;
    }

    // The target or null. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(handle_.Target()); }
    Handle GetHandle() const { return handle_; }
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All Refs without a living target are equal.
    friend bool operator==(Ref a, Ref b) { return a.handle_.Target() == b.handle_.Target(); }

private:
    Handle handle_;
};
