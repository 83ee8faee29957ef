#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// A taxi's passenger.
class NpcController final : public Component {
public:
    void EnterCar();
};

// A zone that acts once each time it is shown, a moment after a car has stopped in it.
class TaxiTrigger : public Component, public TriggerListener {
protected:
    virtual bool Admits() { return true; }
    virtual void ActivateWork() = 0;

private:
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override;

    bool activated_ = false;
};

class TaxiTriggerGet final : public TaxiTrigger {
public:
    Ref<Object> waitingSpot; // where the passenger stands; without one, in the zone

private:
    bool Admits() override;
    void ActivateWork() override;
};

class TaxiTriggerOut final : public TaxiTrigger {
    void ActivateWork() override;
};

// The taxi job: one passenger after another, from a random pickup zone to a random drop-off zone.
class TaxiWork final : public Component {
public:
    Ref<Image> buttonImage;
    Ref<Label> workText;
    // A zone's object is active only while it is the one to drive to.
    std::vector<Ref<TaxiTriggerGet>> characterPosition;
    std::vector<Ref<TaxiTriggerOut>> drivePosition;
    std::vector<TemplatePtr> characters; // each with an NpcController

    Ref<NpcController> currentCharacter;
    bool worked = false;

    void StatusWork() { worked ? StopWork() : StartWork(); }
    void StartWork();
    void StopWork();
    void NewOrder();
    void EnterNpcToCar();
    void EndDelivery();
    // By the straight line between the two zones.
    float GetPrice() const;
    // Of the current order, and of the last until the next is placed.
    Ref<TaxiTriggerGet> PickupZone() const { return characterPosition.at(getIndex_); }
    Ref<TaxiTriggerOut> DropOffZone() const { return drivePosition.at(outIndex_); }

private:
    void OnStart() override;
    void DismissPassenger();

    int getIndex_ = 0, outIndex_ = 0;
};
