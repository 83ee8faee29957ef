#pragma once

#include "engine/physics/collider.h"

namespace Game {

// A parking slot of a line, which is free while nothing solid is in its trigger.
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

// A place that a car can be teleported to, which is free while nothing at all is in its trigger.
class TeleportMainCar final : public Component, public TriggerListener {
public:
    bool IsFree() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { std::erase(collidersInPoint_, Ref(other)); }

    std::vector<Ref<Collider>> collidersInPoint_;
};

} // namespace Game
