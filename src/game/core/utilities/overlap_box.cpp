/*
 * Keeps one list entry for each tagged collider inside, so an object with two colliders counts as
 * present until both have left.
 */
#include "game/core/utilities/overlap_box.h"

#include "engine/physics/collider.h"

namespace {

bool Counts(const Collider& collider) {
    return collider.object->tag == "Car" || collider.object->tag == "MainDetail";
}

} // namespace

void OverlapBox::OnTriggerEnter(Collider& other) {
    if (Counts(other)) objectsEnter.push_back(other.object);
}

void OverlapBox::OnTriggerExit(Collider& other) {
    if (!Counts(other)) return;
    // Erases a single entry, since the object's other colliders may still be inside.
    if (const auto entry = std::ranges::find(objectsEnter, other.object); entry != objectsEnter.end())
        objectsEnter.erase(entry);
    DeleteNull();
}
