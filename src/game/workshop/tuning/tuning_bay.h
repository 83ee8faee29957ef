#pragma once

#include "engine/physics/collider.h"

class CameraComposer;
class TuningManager;

// The zone that parks a car which the player drives into it slowly.
class TuningTrigger final : public Component, public TriggerListener {
public:
    Ref<TuningManager> manager;
    Ref<Object> triggerView; // its marking
    Ref<Object> point, exitPoint;

    void Exit();

private:
    void OnTriggerStay(Collider& other) override;
    void Place(bool parked);
    void Parked();

    bool entered_ = false;
};

// Takes the bay's circling view round the car with the look pad. Its composer turns it to the car.
class CameraTuning final : public Component {
public:
    Ref<Object> centre;
    bool clamp = true; // keeps it off the floor

    void ReturnValue();
    Vec3 Eye() const;

private:
    void OnEnable() override { ReturnValue(); }
    void OnFrame() override;

    float bearing_ = 0, height_ = 0;
};

// Puts a close view of the bay outside a point of the car, such as a wheel, and tracks that point. Placed at
// none, it stands in for the circling view: from where that is, looking as that does.
class BayCloseUp final : public Component {
public:
    Ref<CameraTuning> orbit; // on the circling view, with the composer that turns that to the car
    Ref<Object> point;
    float distance = 2.1f; // m out from the point

private:
    void OnStart() override;
    void OnFrame() override;

    // Taken at the start: its own view's composer, and the circling view's.
    Ref<CameraComposer> composer_, orbitComposer_;
};
