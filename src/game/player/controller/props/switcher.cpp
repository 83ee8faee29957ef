/*
 * A press passes the active and cooldown tests, settles the new state at once and raises the
 * events after a delay.
 */
#include "game/player/controller/props/switcher.h"

namespace Trekline::Extras {

void Switcher::OnStart() {
    currentState_ = type == SwitcherType::OnOn || onByDefault;
    if (type == SwitcherType::OnOff && initialEvents) InvokeEvents();
}

void Switcher::active(bool value) {
    active_ = value;
    if (interactReceiver_) interactReceiver_->SetEnabled(value);
}

void Switcher::Interact() {
    if (!active_ || Time::Now() < nextAllowPressTime_) return;
    nextAllowPressTime_ = Time::Now() + cooldown;
    if (disableOnSwitch) active(false);
    currentState_ = type == SwitcherType::OnOn || !currentState_;
    // InvokeEvents reads the state when it runs. With the defaults that is 0.25 s after the press,
    // well within the 1 s cooldown, so no second press has changed it.
    CallAfter(eventDelay, {this, &Switcher::InvokeEvents});
}

void Switcher::InvokeEvents() {
    OnPress(currentState_);
    if (currentState_) EventOn();
    else if (type == SwitcherType::OnOff) EventOff();
}

} // namespace Trekline::Extras
