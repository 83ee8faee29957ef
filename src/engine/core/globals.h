#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The home of all state that is kept "for the process". The running Application owns the one instance, so
// a second Application starts as clean as a second process. Reach it through Global<T>().
class Globals {
public:
    Globals();
    // Destroys the values in the reverse order of their completion, so a value outlives all those that asked
    // for it in their constructors.
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    static bool Exist() { return current_ != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t slot = NextSlot();
        void* value = current_ ? current_->slots_[slot].load(std::memory_order_acquire) : nullptr;
        if (!value) [[unlikely]] {
            value =
                Create(slot, []() -> void* { return new T(); }, [](void* p) { delete static_cast<T*>(p); });
        }
        return *static_cast<T*>(value);
    }

private:
    static constexpr std::size_t kSlots = 512;

    struct Owned {
        std::size_t slot;
        void (*destroy)(void*);
    };

    static std::size_t NextSlot();
    static void* Create(std::size_t slot, void* (*make)(), void (*destroy)(void*));

    static inline Globals* current_ = nullptr;
    std::array<std::atomic<void*>, kSlots> slots_{};
    std::vector<Owned> owned_;
    std::recursive_mutex creating_;
};

// The application's one T, made on first use. Any thread may ask; T guards its own contents.
template <class T>
T& Global() {
    return Globals::Get<T>();
}
