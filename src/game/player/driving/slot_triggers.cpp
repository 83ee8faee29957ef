/*
 * Keeps track of the colliders inside parking slots and teleport places, to tell whether each is
 * free.
 */
#include "game/player/driving/slot_triggers.h"

namespace Game {

namespace {

constexpr float kFirstSweep = 1.5f, kSweepPeriod = 0.5f; // seconds

bool Gone(Ref<Collider> collider) { return !collider || !collider->Running(); }

} // namespace

void ParkingPoint::OnStart() { CallEvery(kFirstSweep, kSweepPeriod, {this, &ParkingPoint::Sweep}); }

void ParkingPoint::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger()) collidersInPoint_.push_back(other);
}

void ParkingPoint::OnTriggerExit(Collider& other) {
    // Removes every entry of this collider, however many times it entered.
    std::erase(collidersInPoint_, Ref(other));
    if (IsFree()) OnPointFree();
}

void ParkingPoint::Sweep() {
    // Reports only when this sweep removed something, so a slot that stays empty is not announced
    // every half second.
    if (std::erase_if(collidersInPoint_, &Gone) > 0 && IsFree()) OnPointFree();
}

// Skips vanished colliders without removing them; the next entry clears them out.
bool TeleportMainCar::IsFree() const { return std::ranges::all_of(collidersInPoint_, &Gone); }

void TeleportMainCar::OnTriggerEnter(Collider& other) {
    std::erase_if(collidersInPoint_, &Gone);
    collidersInPoint_.push_back(other);
}

} // namespace Game
