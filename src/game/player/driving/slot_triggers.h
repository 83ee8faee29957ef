#pragma once

#include "engine/physics/collider.h"

namespace Game {

// A parking slot of a line, which is free while nothing solid is in its trigger.
//
// A collider counts once however often it entered: the engine tells a collider that is switched off and on
// again, or comes back with its object, that it enters anew, and tells it no leaving before that. Counting
// each entry would hold the slot for good once that collider drove off, so one leaving takes it wholly.
class ParkingPoint final : public Component, public TriggerListener {
public:
    Event<> OnPointFree;

    bool IsFree() const { return collidersInPoint_.empty(); }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // What is destroyed or switched off inside never leaves.
    void Sweep();

    std::vector<Ref<Collider>> collidersInPoint_;
};

// A place that a car can be teleported to, which is free while nothing at all is in its trigger: a zone
// takes it too. What vanished inside, which never leaves, does not count, and a collider counts once as in
// a parking slot.
class TeleportMainCar final : public Component, public TriggerListener {
public:
    bool IsFree() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { std::erase(collidersInPoint_, Ref(other)); }

    std::vector<Ref<Collider>> collidersInPoint_;
};

} // namespace Game
