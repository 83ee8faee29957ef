/*
 * Turns the player's movement state into a bob clip, bob sizes, a clip pace and a field of view.
 * Each frame eases the view, picks the clip, smooths the input and then moves the bob towards its
 * sprint, crouch or walk values. The input has to come before the bob, which scales its pace by
 * moveInputAmt.
 */
#include "game/player/controller/camera/camera_bob_anims.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/player/controller/camera/anim_names.h"
#include "game/player/controller/camera/camera_root_animations.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

constexpr float kFovSmoothTime = 0.18f;
constexpr float kSprintAnimMaxFall = 0.75f; // metres
constexpr float kSprintBobMinForward = 0.75f;
constexpr float kInputRate = 3.5f, kBobRate = 16; // per second

} // namespace

void CameraBobAnims::OnInit() {
    player_ = object->Get<Player>();
    controller_ = player_->controller;
    smoothLook = player_->smoothLook;
    cameraRootAnimations = player_->cameraRootAnimations;
    CameraControlComponent = player_->cameraControl;
    inputManager_ = InputManager::instance();
}

void CameraBobAnims::PlayIdleAnim() { Play(CameraRootAnimNames::Idle); }
void CameraBobAnims::PlayWalkAnim() { Play(CameraRootAnimNames::Walk); }
void CameraBobAnims::PlaySprintAnim() { Play(CameraRootAnimNames::Sprint); }
void CameraBobAnims::PlayClimbingAnim() { Play(CameraRootAnimNames::Climbing); }

// Clears the other triggers, so that one requested earlier but not yet used cannot fire after this
// one. Names the animator lacks are passed over.
void CameraBobAnims::Play(std::string_view trigger) {
    Animator& animator = *cameraRootAnimations->animator;
    for (const std::string_view name : CameraRootAnimNames::kAll) {
        if (!animator.HasParameter(name)) continue;
        if (name == trigger) animator.SetTrigger(name);
        else animator.ResetTrigger(name);
    }
}

void CameraBobAnims::OnFrame() {
    // Runs before the choice below, so it eases towards the nextFov of the frame before.
    EaseFieldOfView();
    ChooseAnimation();
    FollowInput();
    smoothLook->sensitivityAmt = smoothLook->currentSensitivity;

    const float step = kBobRate * Time::Delta();
    if (SprintBobApplies()) ApproachBob(sprintPositionBob, sprintAngleBob, sprintBobSpeed, step);
    else if (controller_->crouched) ApproachBob(crouchPositionBob, crouchAngleBob, crouchBobSpeed, step);
    else ApproachWalkBob(step);
}

void CameraBobAnims::EaseFieldOfView() {
    float& fieldOfView = player_->playerCamera->fieldOfView;
    fieldOfView = newFov = SmoothDamp(fieldOfView, nextFov, dampFOV_, FovSmoothSpeed, Time::Delta());
    // Set after use, so a value put in from elsewhere lasts for one easing step.
    FovSmoothSpeed = kFovSmoothTime;
}

void CameraBobAnims::ChooseAnimation() {
    const PlayerMovement& body = *controller_;
    if (!body.moving) {
        PlayIdleAnim();
        nextFov = defaultFov;
    } else if (body.Hurrying() && !body.crouched && body.fallingDistance < kSprintAnimMaxFall &&
               !body.jumping) {
        // In the air, but with less than 0.75 metres fallen, the bob rests while the sprint view
        // stays.
        if (body.grounded) PlaySprintAnim();
        else PlayIdleAnim();
        nextFov = body.forwardSprintOnly && body.inputY == 0 ? defaultFov : sprintFov;
    } else if (body.climbing()) {
        PlayClimbingAnim();
    } else if (body.grounded) {
        PlayWalkAnim();
    } else {
        PlayIdleAnim();
    }
}

void CameraBobAnims::FollowInput() {
    const PlayerMovement& body = *controller_;
    // The floor matters because ApproachWalkBob divides by this value.
    swimBobSpeedAmt = body.swimming ? std::max(swimBobSpeedFactor, 0.01f) : 1;
    // The larger axis counts, so a diagonal of (0.7, 0.7) gives 0.7 and not more.
    const float deflection = std::max(std::abs(body.inputX), std::abs(body.inputY));
    moveInputSpeed = body.sprintActive || body.dashActive ? 1 : std::min(deflection, 1.f);
    // At 3.5 a second, going from 0 to full input takes about 0.29 seconds.
    moveInputAmt = MoveTowards(moveInputAmt, moveInputSpeed, kInputRate * Time::Delta());
}

bool CameraBobAnims::SprintBobApplies() const {
    const PlayerMovement& body = *controller_;
    // When only forward sprints are allowed, inputs of 0.5 forward and 0.3 sideways count as
    // sidling and get no sprint bob.
    const bool sidling =
        std::abs(body.inputY) < kSprintBobMinForward && body.inputX != 0 && body.forwardSprintOnly;
    const bool notAdvancing = body.inputY == 0 && (body.forwardSprintOnly || !body.moving);
    // The height test also holds the sprint bob back while the view is still rising from a crouch.
    const bool low = body.crouched || body.midPos < body.standingCamHeight;
    return body.Hurrying() && !sidling && !notAdvancing && !low && !inputManager_->fireInputAction.Held();
}

void CameraBobAnims::ApproachBob(Vec2 position, Vec3 angles, float speed, float step) {
    camPositionBobAmt = MoveTowards(camPositionBobAmt, position, step);
    camAngleBobAmt = MoveTowards(camAngleBobAmt, angles, step);
    // The current pace is scaled by the input before the step, so weak input drags it down each
    // frame.
    cameraRootAnimations->SetSpeed(MoveTowards(cameraRootAnimations->Speed() * moveInputAmt, speed, step));
}

void CameraBobAnims::ApproachWalkBob(float step) {
    camPositionBobAmt = MoveTowards(camPositionBobAmt, walkPositionBob, step);
    // Only the third angle grows in water: at a factor of 0.6, an angle of 1 becomes about 1.67.
    const Vec3 angles = walkAngleBob / Vec3(1, 1, swimBobSpeedAmt);
    for (int axis = 0; axis < 3; ++axis)
        camAngleBobAmt[axis] = MoveTowards(camAngleBobAmt[axis], angles[axis], step);
    // The input scales the target here, so the pace sinks to 0 when the input does.
    const float speed = walkBobSpeed * swimBobSpeedAmt * moveInputAmt;
    cameraRootAnimations->SetSpeed(MoveTowards(cameraRootAnimations->Speed(), speed, step));
}

} // namespace Trekline
