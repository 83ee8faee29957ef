/*
 * Follows one finger from press to release and turns its distance from the press point into two
 * axis values.
 */
#include "kits/touch/joystick.h"

#include "engine/input/controls.h"

void Joystick::OnPress(const Pointer& pointer) {
    // The first finger owns the stick; others are ignored until it lets go.
    if (finger_) return;
    finger_ = pointer.finger;
    restPosition_ = base->position;
    base->position += (pointer.position - base->OnScreen().Center()) / Box().PixelsPerUnit();
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (pointer.finger == finger_)
        Deflect(
            ClampLength((pointer.position - pointer.pressPosition) / (radius * Box().PixelsPerUnit()), 1));
}

void Joystick::OnRelease(const Pointer& pointer) {
    if (pointer.finger == finger_) LetGo();
}

void Joystick::LetGo() {
    // Release and disabling both end here; without a finger there is nothing to undo.
    if (!std::exchange(finger_, std::nullopt)) return;
    if (base) base->position = restPosition_;
    Deflect({});
}

void Joystick::Deflect(Vec2 deflection) {
    if (knob) knob->position = deflection * radius;
    // Rescaled past the dead zone, so the value starts from 0 there: with 0.1, a deflection of
    // 0.55 gives 0.5.
    value_ = Normalized(deflection) * InverseLerp(deadZone, 1, glm::length(deflection));
    Controls::SetOnScreen(horizontalAxis, value_.x);
    Controls::SetOnScreen(verticalAxis, value_.y);
}
