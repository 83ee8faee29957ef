#pragma once

#include "engine/physics/collider.h"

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

    bool entered_ = false;
};

// The bay's camera, which the look pad takes round the car, or which looks closely at one point of it.
class CameraTuning final : public Component {
public:
    Ref<Object> centre;
    bool besidePanel = false; // It aims to the right, so that the car shows left of a panel.
    Ref<Object> closeUp;      // on the car; from its outer side, when set
    bool clamp = true;        // keeps it off the floor

    void ReturnCamera() {
        besidePanel = false;
        closeUp = nullptr;
    }
    void ReturnValue();
    void OnEnable() override { ReturnValue(); }
    void OnFrame() override;

private:
    Pose Orbit() const;
    Pose CloseUp() const;

    float bearing_ = 0, height_ = 0, aside_ = 0, near_ = 0;
};
