#include "kits/touch/action_button.h"

#include "engine/input/controls.h"

void ActionButton::OnPress(const Pointer&) {
    ++fingers_;
    stepped_ = false;
    Hold(true);
}

// Ahead of the game's components, so that they see the release in this frame.
void ActionButton::OnFrame() {
    if (fingers_ == 0 && (stepped_ || Time::Delta() == 0)) Hold(false);
}

void ActionButton::OnDisable() {
    fingers_ = 0;
    Hold(false);
}

void ActionButton::Hold(bool held) {
    if (std::exchange(held_, held) != held) Controls::SetOnScreen(action_, held ? value_ : 0);
}
