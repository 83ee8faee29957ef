/*
 * Creates values on first request under a lock and records the order in which they were finished,
 * which the destructor walks backwards.
 */
#include "engine/core/globals.h"

#include <stdexcept>

Globals::Globals() {
    if (current_) throw std::logic_error("Only one Application can run at a time.");
    current_ = this;
}

Globals::~Globals() {
    while (true) {
        std::unique_lock lock(creating_);
        // Checked anew in each round, as a destructor may ask for a value that has to be created.
        if (owned_.empty()) break;
        const Owned last = owned_.back();
        owned_.pop_back();
        lock.unlock(); // A destructor may join a thread that is about to ask for a value.
        last.destroy(slots_[last.slot]);
        slots_[last.slot] = nullptr;
    }
    current_ = nullptr;
}

std::size_t Globals::NextSlot() {
    static std::atomic<std::size_t> used = 0;
    const std::size_t slot = used++;
    if (slot >= kSlots) throw std::length_error("Out of slots for Global<T>(): raise Globals::kSlots.");
    return slot;
}

void* Globals::Create(std::size_t slot, void* (*make)(), void (*destroy)(void*)) {
    if (!current_) throw std::logic_error("Global<T>() needs a running Application.");
    const std::scoped_lock lock(current_->creating_);
    // Another thread may have filled the slot between the check in Get() and the lock.
    if (void* madeMeanwhile = current_->slots_[slot]) return madeMeanwhile;
    void* value = make();
    // make() may come back here for another type, which the recursive mutex permits; that inner
    // value is recorded first and so destroyed later.
    current_->owned_.push_back({slot, destroy});
    current_->slots_[slot] = value;
    return value;
}
