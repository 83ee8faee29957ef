#pragma once

#include "game/player/controller/props/interact_receiver.h"

namespace Trekline::Extras {

// OnOn is a push button; OnOff has two positions.
enum class SwitcherType { OnOn, OnOff };

// A switch that the player works through the InteractReceiver beside it.
class Switcher final : public Component, public InteractListener {
public:
    SwitcherType type = SwitcherType::OnOn;
    float cooldown = 1, eventDelay = 0.25f; // seconds
    bool disableOnSwitch = false;
    bool onByDefault = false;
    bool initialEvents = false;

    Event<bool> OnPress;
    Event<> EventOn, EventOff;

    bool active() const { return active_; }
    void active(bool value);
    bool currentState() const { return currentState_; }

    void Interact() override;
    void OnInit() override { interactReceiver_ = object->Get<InteractReceiver>(); }
    void OnStart() override;

private:
    void InvokeEvents();

    Ref<InteractReceiver> interactReceiver_;
    bool active_ = true, currentState_ = false;
    float nextAllowPressTime_ = 0;
};

} // namespace Trekline::Extras
