/*
 * Turns look input into yaw, pitch and roll, and rotates the object to them. OnAfterFrame picks
 * the gain for the device in use, reads the input, adds it to the angles and then moves the object
 * towards the target. The angles count from originalRotation, so a change to that base must go
 * together with a change to the angles.
 */
#include "game/player/controller/camera/smooth_look.h"

#include "engine/input/controls.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_action_names.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

constexpr float kUnsmoothedAfterMove = 0.1f; // seconds
constexpr float kSmoothingFrameRate = 60;

} // namespace

void SmoothLook::OnInit() {
    // Filled by position: the order must match the fields of Defaults, and as they are all floats,
    // a swap would still compile.
    defaults_ = {minimumYAngle,      maximumYAngle,    sensitivityMouse,
                 sensitivityGamepad, smoothSpeedMouse, smoothSpeedGamepad};
    maxXAngleDef = maxXAngle;
    inputManager_ = InputManager::instance();
    // Found now, because OnStart detaches the object from its parents.
    player_ = object->GetInParents<Player>();
}

void SmoothLook::OnStart() {
    object->SetParent({});
    StartFromCurrentView();
}

void SmoothLook::StartFromCurrentView() {
    const Vec3 angles = ToEuler(object->Rotation());
    // The roll is dropped, so turning starts from an upright view.
    originalRotation = Euler(angles.x, angles.y, 0);
    sensitivityAmt = currentSensitivity = InputManager::isGamepad() ? sensitivityGamepad : sensitivityMouse;
}

void SmoothLook::Rebase(float yaw) {
    // Old angles would otherwise be added on top of the new yaw.
    recoilX = recoilY = inputY = rotationX = rotationY = rotationZ = 0;
    originalRotation = Euler(0, yaw, 0);
}

void SmoothLook::RestoreDefaults() {
    minimumYAngle = defaults_.minimumYAngle;
    maximumYAngle = defaults_.maximumYAngle;
    maxXAngle = maxXAngleDef;
    sensitivityMouse = defaults_.sensitivityMouse;
    sensitivityGamepad = defaults_.sensitivityGamepad;
    smoothSpeedMouse = defaults_.smoothSpeedMouse;
    smoothSpeedGamepad = defaults_.smoothSpeedGamepad;

    const Vec3 angles = ToEuler(object->Rotation());
    rotationX = angles.x;
    rotationY = angles.y;
    recoilX = recoilY = inputY = playerMovedTime = 0;
    StartFromCurrentView();
}

void SmoothLook::OnAfterFrame() {
    if (!Player::canControl() || !Player::inited() || Time::Delta() <= 0) return;
    const bool deviceChanged = FollowDevice();
    ReadInput();
    Turn();
    // The angles have taken this frame's input, but the object turns to them only in a later
    // frame.
    if (deviceChanged) return;

    const bool eased = smooth && Time::Now() > playerMovedTime + kUnsmoothedAfterMove;
    // Scaled to a frame rate of 60: a speed of 0.75 gives a share of 0.75 at 60 frames a second
    // and 0.375 at 120.
    const float share = currentSmoothSpeed * Time::Delta() * kSmoothingFrameRate;
    object->SetRotation(eased ? Slerp(object->Rotation(), TargetRotation(), share) : TargetRotation());
}

bool SmoothLook::FollowDevice() {
    const bool wasGamepad = std::exchange(isGamepad, inputManager_->LookIsGamepad());
    currentSensitivity = isGamepad ? sensitivityGamepad : sensitivityMouse;
    currentSmoothSpeed = isGamepad ? smoothSpeedGamepad : smoothSpeedMouse;
    if (isGamepad == wasGamepad) return false;

    // What is left of one device's turn, times the other's gain, would throw the view about.
    sensitivityAmt = currentSensitivity;
    lookInput = {};
    return true;
}

void SmoothLook::ReadInput() {
    // The look pad adds to what the last frame left, which lets a swipe run out softly.
    if (mobile && !isGamepad)
        lookInput += Vec2(Controls::Axis(AxisNames::LookX), Controls::Axis(AxisNames::LookY));
    else lookInput = inputManager_->GetLookInput(true);

    if (isGamepad) {
        const auto gain = [this](float value) {
            return sensitivityGamepadCurve.At(Clamp(std::abs(value), 1, 10));
        };
        // A held stick gives a rate, so it is scaled by the frame's time; the mouse and the look
        // pad are not.
        lookInput *= Vec2(gain(lookInput.x), gain(lookInput.y)) * Time::Delta();
    }
    // For the look pad this also shrinks what earlier frames left: at 0.2, an input of 1 gives
    // 0.2, then 0.04. It runs out only while the factor is below 1.
    lookInput *= Vec2(1, verticalSensitivityMultiplier) * sensitivityAmt;
}

void SmoothLook::Turn() {
    float yaw = rotationX + lookInput.x, pitch = rotationY + lookInput.y;
    // Recoil moved into the angle is zeroed in the same step, so that it is not counted twice.
    if (recoilY > maximumYAngle - lookInput.y) pitch += std::exchange(recoilY, 0.f);
    if (recoilX > maximumX - lookInput.x) yaw += std::exchange(recoilX, 0.f);

    rotationX = GameUtils::ClampAngle(yaw, -maxXAngle, maxXAngle);
    // The limits shift by the recoil so that the sum stays in range: with a recoil of 5, -89 to 89
    // becomes -94 to 84, and inputY still ends within -89 to 89.
    rotationY = GameUtils::ClampAngle(pitch, minimumYAngle - recoilY, maximumYAngle - recoilY);
    rotationZ = -(player_->controller->leanPos * player_->controller->rotationLeanAmt);
    inputY = rotationY + recoilY;
}

Quat SmoothLook::TargetRotation() const {
    // The order matters: pitch turns about the right axis that yaw has already turned, and roll
    // about the final line of sight.
    return originalRotation * AngleAxis(rotationX + recoilX, kUp) * AngleAxis(inputY, -kRight) *
           AngleAxis(rotationZ, kForward);
}

} // namespace Trekline
