#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// The zones of a conveyor line. Each is on a trigger somewhere under what it belongs to.

// Unloads the crates that the player carries into the stock.
class StorageTrigger final : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override { Offer(other, true); }
    void OnTriggerExit(Collider& other) override { Offer(other, false); }
    void Offer(const Collider& other, bool offered);
};

// Shows the line's upgrades.
class UpgradeTrigger final : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Starts the welding minigame.
class WeldingController final : public Component, public TriggerListener {
public:
    void WeldingComplete();
    void WeldingFail();

private:
    void OnTriggerEnter(Collider& other) override;
};

// Offers to sell the parked car.
class CarSell final : public Component, public TriggerListener {
public:
    void SaleCarAd();

private:
    void OnTriggerEnter(Collider& other) override;
};
