/*
 * Turns input into the flags that say how the player moves: crouched, jumping, sprint, slowWalking
 * and dashActive. The stances exclude one another through these shared flags: crouching and slow
 * walking clear sprint, hurrying makes a crouched player stand up, and a dash clears both sprint
 * and slow walking. Timestamps and latches keep a held key from acting again on later calls. The
 * dash runs as a routine across frames, while the other stances are worked out afresh on each
 * call.
 */
#include "engine/render/camera.h"
#include "game/player/controller/camera/anim_names.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

constexpr float kEyesDownTime = 0.1f, kEyesUpTime = 0.2f;
constexpr float kHeadroomFrom = 0.75f; // above the centre
constexpr float kShortestJump = 0.1f;  // seconds

} // namespace

void PlayerMovement::UpdateCrouch() {
    if (allowCrouch) {
        if (crouched && inputManager->jumpInputAction.Performed()) {
            crouched = false;
            lastCrouchTime = Time::Now();
            OnCrouch(false);
        }
        if (inputManager->crouchInputAction.Performed() && !swimming && !climbing()) {
            ToggleCrouch();
        } else {
            // The latch opens on a call that does not reach ToggleCrouch(), so one press seen by
            // several calls flips the stance once.
            crouchState = false;
            if ((Hurrying() || climbing() || swimming) && HasRoomToStand()) {
                camDampSpeed = kEyesUpTime;
                crouched = false;
            }
        }
    }
    // Going down needs crouchRisen, which is set once the camera is more than half of
    // crouchingCamHeight above the body's centre.
    if (!crouchRisen &&
        player->playerCamera->object->Position().y - object->Position().y > crouchingCamHeight * 0.5f) {
        camDampSpeed = kEyesDownTime;
        crouchRisen = true;
    }
}

void PlayerMovement::ToggleCrouch() {
    if (crouchState || Time::Now() <= lastCrouchTime + crouchCooldown) return;
    // Latched before the room check, so a press refused under a low ceiling is used up as well.
    crouchState = true;
    const bool down = !crouched && crouchRisen;
    if (!down && !HasRoomToStand()) return;

    camDampSpeed = down ? kEyesDownTime : kEyesUpTime;
    crouched = down;
    sprint = sprint && !down;
    lastCrouchTime = Time::Now();
    OnCrouch(down);
}

// Tests a capsule from the chest to the standing head. With a standing height of 2 and a radius of
// 0.4, the head sphere sits 1.6 above the bottom. The radius is cut to 0.36 so that walls that
// merely touch the sides do not count.
bool PlayerMovement::HasRoomToStand() const {
    const Vec3 head = GetPlayerBottomPosition() + kUp * (standingCapsuleHeight - crouchCapsuleCheckRadius);
    const Vec3 chest = object->Position() + object->Up() * kHeadroomFrom;
    return !Physics::CheckCapsule(chest, head, crouchCapsuleCheckRadius * 0.9f, Ground());
}

void PlayerMovement::UpdateJump() {
    const InputAction& action = inputManager->jumpInputAction;
    if (grounded && jumping) {
        // Ground found within 0.1 s of takeoff is still the ground being left, not a landing.
        if (Time::Now() <= jumpTimer + kShortestJump) return;
        TriggerCameraAnim(CameraAnimNames::Land);
        OnLand();
        jumpfxstate = true;
        jumpBtn = jumping = false;
    } else if (grounded && allowJumping) {
        const bool rested = Time::Now() > landStartTime + antiBunnyHopFactor;
        // A request from JumpPlayer() stays pending until all of these hold.
        if (startJump && jumpBtn && canWaterJump && rested &&
            (slopeAngle < static_cast<float>(slopeLimit) || inWater)) {
            if (std::exchange(crouched, false)) lastCrouchTime = Time::Now();
            Jump();
            startJump = false;
        }
        // Landing clears jumpBtn, and it comes back once the key is up and the rest time is over,
        // so holding the key does not bounce the player.
        jumpBtn = jumpBtn || (rested && !action.Held());
    } else if (allowJumping && swimming && action.Performed() && !belowWater && canWaterJump) {
        Jump();
    }
}

// The body gets sqrt(2 * jumpSpeed * g): 5 with a g of 9.81 gives about 9.9 m/s. That lasts for
// one step, and yVelocity carries the rise on.
void PlayerMovement::Jump() {
    AddVelocity(kUp * std::sqrt(2 * jumpSpeed * -Physics::kGravity.y));
    Launch(jumpSpeed);
}

void PlayerMovement::Launch(float upSpeed) {
    jumpTimer = Time::Now();
    TriggerCameraAnim(CameraAnimNames::Jump);
    jumpfxstate = false;
    yVelocity = upSpeed;
    jumping = true;
    OnJump();
}

bool PlayerMovement::ToggleSlowWalk() {
    InputAction& action = inputManager->slowInputAction;
    if (!allowSlowWalking || !action.Held()) return true;
    action.Reset();
    if (crouched && !slowWalking) return false;
    slowWalking = !slowWalking;
    sprint = sprint && !slowWalking;
    return true;
}

void PlayerMovement::UpdateSprint() {
    if (allowSprinting) ReadSprintAction();
    if (dashActive || (forwardSprintOnly && inputY <= 0) || (jumping && jumpCancelsSprint) || swimming ||
        climbing()) {
        sprint = false;
    }
    sprintActive = (forwardSprintOnly ? inputY > 0 : moving) && sprint && !crouched;
    // Catches the change from true to false. The previous value is kept apart from sprintActive,
    // so a sprint that SetSwimming() cut off is stamped too.
    if (std::exchange(sprintStopState_, sprintActive) && !sprintActive) sprintStopTime = Time::Now();
}

void PlayerMovement::ReadSprintAction() {
    const InputAction& action = inputManager->sprintInputAction;
    const float now = Time::Now(), delay = sprintDelay_ * Time::Scale();
    if (inputY == 0 && (inputX == 0 || forwardSprintOnly)) {
        sprint = sprint && action.Held();
    } else if (action.Held() || action.Performed()) {
        if (std::exchange(sprintStartState_, true)) return;
        sprintStart_ = now;
        sprintEndState_ = false;
        if (sprintEnd - now < delay) sprint = !sprint;
    } else if (!std::exchange(sprintEndState_, true)) {
        sprintEnd = now;
        sprintStartState_ = false;
        // With a delay of 0.2 s, letting go after 0.5 s ends the sprint, while a tap of 0.1 s
        // leaves it as the press set it.
        if (now - sprintStart_ > delay) sprint = false;
    }
}

void PlayerMovement::StartDashIfAsked() {
    // dashState_ stays true through the cooldown, which is what blocks a new dash until then.
    if (!allowDash || dashState_ || !inputManager->dashInputAction.Held()) return;
    if (!grounded || swimming || falling || jumping || !moving) return;
    dashRoutine_.Stop();
    dashRoutine_ = StartRoutine(Dash());
}

Routine PlayerMovement::Dash() {
    sprint = slowWalking = false;
    dashActive = dashState_ = true;
    dashDirection_ = Normalized(moveDirection);
    co_await EndOfFrame();

    GameUtils::TryPlay(player->effectsAudioSource, dashSounds, dashSoundVolume);
    for (float elapsed = 0; elapsed < dashTime;) {
        dashCurrentForce_ = dashSpeed * dashSpeedCurve.At(elapsed / dashTime);
        elapsed += Time::Delta();
        // dashActive may end before the push does: with 0.3 s active out of 0.5 s, Hurrying() no
        // longer counts the dash for the last 0.2 s.
        if (elapsed > dashActiveTime) dashActive = false;
        co_await NextFrame();
    }
    dashCurrentForce_ = 0;
    dashActive = false;
    co_await Seconds(dashCooldown);
    dashState_ = false;
}

} // namespace Trekline
