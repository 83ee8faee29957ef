#pragma once

#include "engine/ui/pointer.h"

// Holds a named action or axis for as long as a finger is on its object, and at least through one physics
// step, so that the quickest tap is seen there too.
class ActionButton final : public Component, public PressListener {
public:
    explicit ActionButton(std::string action, float value = 1) : action_(std::move(action)), value_(value) {}

    int ExecutionOrder() const override { return kEngineOrder; }
    void OnPhysicsStep() override { stepped_ = true; }
    void OnFrame() override;
    // A finger is on it. Hidden, it lets go of every finger, and the action with them.
    bool Held() const { return fingers_ > 0; }

private:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override { fingers_ = std::max(fingers_ - 1, 0); }
    void OnDisable() override;
    void Hold(bool held);

    std::string action_;
    float value_;
    int fingers_ = 0;
    bool held_ = false;
    bool stepped_ = false; // since the press
};
