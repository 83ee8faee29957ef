#pragma once

#include "engine/physics/collider.h"
#include "game/core/analytics/time_counters.h"

class PlayerRoot;

// A trigger that tells when the player comes and goes, on foot or at the wheel.
class PlayerTriggerObserver final : public Component, public TriggerListener {
public:
    Event<> OnEnter, OnExit;
    Event<> OnEnterCar; // anywhere, once the player has been here

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void MeetPlayer();
    void LookAgain();

    Ref<PlayerRoot> player_;
};

// Runs a counter while the player is in the observer's trigger on foot.
class InterestPointZone final : public Component {
public:
    InteresPointsEnum interestPointKey = InteresPointsEnum::Conveer;
    Ref<PlayerTriggerObserver> playerTriggerObserver;

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override;
    void Listen(bool listening);
    void Entered();
    void Left();
    void Pause() { InterestPointCounter::Pause(interestPointKey, true); }
};
