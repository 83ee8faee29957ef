#pragma once

#include "engine/physics/contacts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class Vehicle;

// Only Normal pays. In the two with a delay, a gauge has to run empty before the score counts.
enum class DriftMode { Normal, Power, Delay, DelayPower };

// Scores the slides of the car that the player drives, and pays for them.
class DriftManager final : public Component {
public:
    DriftMode driftMode = DriftMode::Normal;
    float driftTime = 1;        // seconds from the end of sliding to the end of the drift
    float driftFactorDelay = 1; // seconds between steps of the multiplier
    float driftDelaySpeed = 10;

    bool roadDetection = false; // The score counts only over what has `roadTag`.
    std::string roadTag = "Road";
    Ref<Object> raycastSpot; // the player's car, without one

    Ref<Object> driftScoreMenu;
    Ref<Label> driftScoreText, totalDriftScoreText, driftFactorText;
    Ref<Image> delaySliderImage;

    float driftScore = 0, totalDriftScore = 0, driftFactor = 1;
    float speed = 0;             // km/h
    bool isDrifting = false;     // a drift is under way
    bool isDriftingTemp = false; // the car slid in the last frame

    // What a drift pays for its score times its multiplier.
    static int Reward(float result);

    // The car is sliding, or is not.
    void StartDrfit();
    void StopDrift();
    // The car has been left: the drift ends within `driftTime`, however the car slides on.
    void EndDrift();

private:
    void OnStart() override;
    void OnFrame() override;
    bool Delayed() const { return driftMode == DriftMode::Delay || driftMode == DriftMode::DelayPower; }
    void WatchCar();
    void Score();
    void DrainGauge();
    void BookDrift();
    Routine StopDriftNow();
    Routine DriftFactor();
    Routine RayscastUpdate();

    Ref<Vehicle> driven_;
    bool sliding_ = false;
    bool saved_ = false, canDrift_ = false, isRunningDrift_ = false, isOnRoad_ = false;
    RoutineHandle delayedStop_, multiplier_;
};

// On a car: hitting a wall wipes the score of the drift, which itself goes on.
class DriftCollision final : public Component, public CollisionListener {
public:
    Ref<DriftManager> manager;
    std::string cornerTag = "Wall";

private:
    void OnCollisionEnter(const Collision& collision) override;
};
