#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// The components of objects that listen to touches, found once rather than in every notice: most objects
// hear of many touches in each step, and of the same in the next. Components are added at the end of an
// object's list and taken out of it, so the list is the same while it is as long and ends in the same
// component.
class Listeners {
public:
    Listeners() { found_.reserve(kRoom); }

    // Calls `visit` with each component of the object that is a Listener, in order, also with those that
    // the notices add.
    template <class Listener, class Visit>
    void ForEach(Object& object, const Visit& visit);

private:
    struct Found {
        Ref<Component> component;
        TriggerListener* triggers;
        CollisionListener* collisions;
    };

    // The listeners of an object in `found_`, and how many components it had.
    struct Span {
        std::uint32_t first = 0, count = 0, components = 0;
    };

    // Open addressing, by the object's address.
    struct Slot {
        const Object* object = nullptr; // none in an empty slot
        Ref<Component> last;
        Span span;
    };

    struct Hearing {
        bool triggers, collisions;
    };

    static constexpr std::size_t kSlots = 1024; // a power of two, for more objects than hear in a step
    // Listeners found since it last forgot, beyond which it forgets again. It keeps room for more, so that
    // it never allocates.
    static constexpr std::size_t kMostFound = 3 * kSlots, kRoom = 4 * kSlots;

    Span Find(Object& object);
    Span Search(Object& object);
    void Forget();

    std::vector<Slot> slots_{kSlots};
    std::size_t used_ = 0;
    std::vector<Found> found_;
    // Which kinds of component listen, by their type: a cast that fails costs much.
    std::unordered_map<const std::type_info*, Hearing>
        hearing_; // by address, for a name is hashed letter by letter
};

template <class Listener, class Visit>
void Listeners::ForEach(Object& object, const Visit& visit) {
    const Span span = Find(object);
    for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
        const Found found = found_[i]; // A notice may add to the list.
        Listener* listener;
        if constexpr (std::is_same_v<Listener, TriggerListener>) listener = found.triggers;
        else listener = found.collisions;
        if (listener && found.component) visit(*listener);
    }
    std::uint32_t index = 0;
    object.ForEach<Component>([&](Component& component) {
        if (index++ < span.components) return;
        if (Listener* listener = dynamic_cast<Listener*>(&component)) visit(*listener);
    });
}
