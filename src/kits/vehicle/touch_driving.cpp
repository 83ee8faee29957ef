/*
 * Turns a finger's drag into a steering angle and sends it to Controls as a share of full lock.
 * Dragging, centring and disabling all go through TurnTo, which keeps the rim and the control in
 * step.
 */
#include "kits/vehicle/touch_driving.h"

#include "engine/input/controls.h"
#include "engine/ui/ui_rect.h"
#include "kits/vehicle/driver_input.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

constexpr float kCentringSpeed = 600; // degrees a second
// Of the wheel's width. Nearer the middle than this, the least movement would be a great turn.
constexpr float kShortestLever = 0.25f;

} // namespace

void TouchWheel::OnDrag(const Pointer& pointer) {
    const Rect area = object->Get<UiRect>()->OnScreen();
    // The lever runs from the middle to the halfway point of the move.
    const Vec2 lever = pointer.position - pointer.delta / 2.f - area.Center();
    const float shortest = kShortestLever * area.Size().x;
    // Cross product over squared length gives the angle: 10 to the right at 100 above the middle
    // is 0.1 radians, about 5.7 degrees clockwise.
    const float radians = (lever.y * pointer.delta.x - lever.x * pointer.delta.y) /
                          std::max(LengthSquared(lever), shortest * shortest);
    TurnTo(Clamp(angle_ + radians * kDegreesPerRadian, -kFullLock, kFullLock));
}

void TouchWheel::OnFrame() {
    if (!held_ && angle_ != 0) TurnTo(MoveTowards(angle_, 0, kCentringSpeed * Time::UnscaledDelta()));
}

void TouchWheel::OnDisable() {
    // Without this reset the control would keep the last angle after the wheel is gone.
    held_ = false;
    TurnTo(0);
}

void TouchWheel::TurnTo(float degrees) {
    angle_ = degrees;
    if (rim) rim->SetLocalRotation(Euler(0, 0, -angle_));
    Controls::SetOnScreen(DrivingControl::kSteer, angle_ / kFullLock);
}

void TouchSteeringSwitch::OnFrame() {
    const bool byWheel = VehicleSettings::Get().touchSteering == TouchSteering::Wheel;
    buttons->SetActive(!byWheel);
    wheel->SetActive(byWheel);
}
