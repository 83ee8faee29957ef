/*
 * Gives each Tracked object a slot in a shared table and takes it back when the object goes. Freed
 * slots form a linked list that starts at firstFree_, and a new generation makes old handles to a
 * slot false.
 */
#include "engine/core/ref.h"

#include "engine/core/strings.h"

namespace {
constexpr std::uint32_t kNoSlot = UINT32_MAX;
}

constinit std::vector<Handle::Slot> Handle::slots_;
constinit std::uint32_t Handle::firstFree_ = kNoSlot;

void Handle::ThrowMissing(const std::type_info& wanted) const {
    throw MissingReference("The " + TypeName(wanted) + (Assigned() ? " was destroyed." : " is not set."));
}

Tracked::Tracked() {
    if (Handle::firstFree_ == kNoSlot) {
        Handle::firstFree_ = static_cast<std::uint32_t>(Handle::slots_.size());
        // Generations start at 1 because 0 marks a handle that was never assigned.
        Handle::slots_.push_back({nullptr, 1, kNoSlot});
    }
    Handle::Slot& slot = Handle::slots_[Handle::firstFree_];
    slot.target = this;
    handle_.index_ = Handle::firstFree_;
    handle_.generation_ = slot.generation;
    Handle::firstFree_ = slot.nextFree;
}

void Tracked::Untrack() {
    // Makes a second call harmless, such as the destructor's after an early Untrack.
    if (!handle_.Target()) return;
    Handle::Slot& slot = Handle::slots_[handle_.index_];
    slot.target = nullptr;
    if (++slot.generation == 0) return; // Retired, since its generations would repeat.
    slot.nextFree = Handle::firstFree_;
    Handle::firstFree_ = handle_.index_;
}
