#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

class Animator;
class CarConveerConstructor;
class NavAgent;
class ParkingController;
class StorageConveyor;

// A bot that walks from job to job for as long as it is charged, and then sleeps at home. It is asleep at the
// start of every run. Its object has a NavAgent.
class WalkingBot : public Component {
public:
    Ref<Animator> animator; // "Blend" is its speed
    Ref<Object> pointSleep;
    Ref<Object> sleepEffect, triggerSleep; // shown while it sleeps
    int priceCharge = 0;
    bool sleep = false;
    float time = 0; // seconds of work left

    // Goes home, to sleep or to look out for work.
    void Sleep();
    void SleepActivate() { sleep = true; }
    void ChargeTime();
    void ChargeTimeAd();

    void OnStart() override;
    void OnFrame() override;

protected:
    Routine WalkTo(Vec3 destination);

private:
    // Whether there is a job, which it then remembers for DoJob.
    virtual bool FindJob() = 0;
    virtual Routine DoJob() = 0;

    Routine Shift();
    void Charge(float seconds);

    Ref<NavAgent> agent_;
    RoutineHandle shift_;
};

// Sells parked cars at their plain price.
class BotSeller final : public WalkingBot {
public:
    std::vector<Ref<ParkingController>> parkingControllers; // The first comes first.
    Ref<CarConveerConstructor> targetCar;

    bool CheckSale();

private:
    bool FindJob() override { return CheckSale(); }
    Routine DoJob() override;
};

// Brings a crate of each kind to the first stock that has room.
class BotLoader final : public WalkingBot {
public:
    std::vector<Ref<StorageConveyor>> storageConveyors;
    std::vector<Ref<Object>> box; // in its hands
    Ref<Object> pointGetItem;

    bool CheckStorage();

private:
    bool FindJob() override { return CheckStorage(); }
    Routine DoJob() override;
    void Carry(bool carrying);

    Ref<StorageConveyor> targetStorage_;
};

// The zone, under a sleeping bot, that offers to recharge it.
class TriggerBotCharge final : public Component, public TriggerListener {
public:
    bool saleBot = false;

    void ChargeLoaderBotMoney();
    void ChargeChargeBotMoney();
    void ShowRewardLoader();
    void ShowRewardSeller();

private:
    void OnTriggerEnter(Collider& other) override;
};

// Has the seller serve a line from when that is in the scene.
class ConveyorAdder final : public Component {
public:
    Ref<ParkingController> parkingController;
    Ref<BotSeller> botSale;

private:
    void OnStart() override { botSale->parkingControllers.push_back(parkingController); }
};
