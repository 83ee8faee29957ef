/*
 * Remembers which components of an object listen, so that repeated notices need no new search.
 * Find looks the object up in a hash table whose slots point to spans of `found_`, and has Search
 * append a new span when the object is unknown or its components changed. Replaced spans stay
 * behind in `found_` until Forget empties table and list together.
 */
#include "engine/physics/simulation/listeners.h"

#include <bit>

namespace {

// Takes the top bits of the product: 1024 slots have 10 trailing zeros, so the shift is 54 and the
// result 0 to 1023. The number of slots must be a power of two.
std::size_t Hash(const Object* object, std::size_t slots) {
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15; // so that neighbours in memory land apart
    return static_cast<std::size_t>((std::bit_cast<std::uintptr_t>(object) >> 4) * kSpread >>
                                    (64 - std::countr_zero(slots)));
}

} // namespace

Listeners::Span Listeners::Find(Object& object) {
    if (found_.size() > kMostFound) Forget(); // Most of those found were found again since.
    std::uint32_t count = 0;
    Component* last = nullptr;
    object.ForEach<Component>([&](Component& component) {
        ++count;
        last = &component;
    });
    const std::size_t mask = slots_.size() - 1;
    // Ends because at least half the slots are empty: with 1024, the 513th object makes Find
    // forget and start over, which then takes a slot at once.
    for (std::size_t i = Hash(&object, slots_.size());; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (!slot.object) {
            // Half full, it forgets everything: most of what it knows is of objects that no longer hear.
            if (2 * ++used_ > slots_.size()) {
                Forget();
                return Find(object);
            }
            slot.object = &object;
        } else if (slot.object != &object) {
            continue;
        } else if (slot.span.components == count && slot.last.Get() == last) {
            return slot.span;
        }
        // Reached by a new object and by one whose components changed.
        slot.last = last;
        slot.span = Search(object);
        return slot.span;
    }
}

Listeners::Span Listeners::Search(Object& object) {
    Span span{static_cast<std::uint32_t>(found_.size())};
    object.ForEach<Component>([&](Component& component) {
        // Counts also those that don't listen, as Find compares this with the count of all
        // components.
        ++span.components;
        const auto [known, added] = hearing_.try_emplace(&typeid(component));
        if (added) {
            known->second = {dynamic_cast<TriggerListener*>(&component) != nullptr,
                             dynamic_cast<CollisionListener*>(&component) != nullptr};
        }
        if (!known->second.triggers && !known->second.collisions) return;
        found_.push_back({component,
                          known->second.triggers ? dynamic_cast<TriggerListener*>(&component) : nullptr,
                          known->second.collisions ? dynamic_cast<CollisionListener*>(&component) : nullptr});
        ++span.count;
    });
    return span;
}

// Slots hold indices into `found_`, so neither may be cleared alone. `hearing_` stays, for what a
// type listens to doesn't change.
void Listeners::Forget() {
    std::ranges::fill(slots_, Slot());
    used_ = 0;
    found_.clear();
}
