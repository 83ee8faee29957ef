#pragma once

#include "engine/ui/pointer.h"

// A steering wheel on the screen, turned by a finger going round its middle. Let go, it centres itself.
class TouchWheel final : public Component, public DragListener {
public:
    static constexpr float kFullLock = 100; // degrees

    Ref<Object> rim; // what is seen to turn

private:
    bool DragsAtOnce() const override { return true; }
    void OnDragBegin(const Pointer&) override { held_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { held_ = false; }
    void OnFrame() override;
    void OnDisable() override;
    void TurnTo(float degrees);

    float angle_ = 0; // clockwise
    bool held_ = false;
};

// Shows the steering controls that VehicleSettings asks for.
class TouchSteeringSwitch final : public Component {
public:
    Ref<Object> buttons, wheel;

private:
    void OnFrame() override;
};
