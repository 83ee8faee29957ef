/*
 * Places and tilts the camera each frame while the player has control. FollowBody prepares the
 * smoothed position and height that PlaceEyes uses, and ChooseRoll sets the speeds and roll
 * amounts that Tilt uses, so their order matters. Position goes to the parent and tilt to the
 * camera itself.
 */
#include "game/player/controller/camera/camera_control.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/player/controller/camera/camera_bob_anims.h"
#include "game/player/controller/camera/camera_root_animations.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

constexpr float kRigidAfterMove = 0.75f, kLevelAfterLoad = 0.5f; // seconds
constexpr float kFastReturnSpeed = 64;
constexpr float kAnimatedAngleRate =
    75;                        // The clips' angles are turning speeds, in degrees a 75th of a second.
constexpr float kLeanRoll = 3; // degrees a metre

} // namespace

void CameraControl::OnInit() {
    mainCamera = object->Get<Camera>();
    animator_ = object->Get<Animator>();
    player_ = object->GetInParents<Player>();
    sceneStartTime_ = Time::Now();
}

void CameraControl::OnFrame() {
    if (!Player::inited() || !Player::canControl()) return;
    // The marker's position carries angles, not a place; they count as 0 when no clip plays.
    CameraAnglesAnim = anglesMarker && animator_->Playing() ? anglesMarker->LocalPosition() : Vec3(0);
    FollowBody();
    PlaceEyes();
    ChooseRoll();
    Tilt();
}

void CameraControl::FollowBody() {
    const PlayerMovement& body = *player_->controller;
    const float delta = Time::Delta();
    const Vec3 targetPos = body.object->Position() + body.object->Right() * body.leanPos;
    // After the rigid spell the smoothing time grows from 0 by the frame time, so a camSmoothSpeed
    // of 0.1 is reached in 0.1 seconds without a jolt.
    lerpSpeedAmt_ =
        Time::Now() < movingTime + kRigidAfterMove ? 0 : MoveTowards(lerpSpeedAmt_, camSmoothSpeed, delta);
    tempLerpPos_ = smooth ? SmoothDamp(tempLerpPos_, targetPos, dampVel_, lerpSpeedAmt_, delta) : targetPos;
    // Height is smoothed apart from position, with a time of its own.
    dampOrg_ =
        smooth ? SmoothDamp(dampOrg_, body.midPos, dampVelocity_, body.camDampSpeed, delta) : body.midPos;
}

void CameraControl::PlaceEyes() {
    const Vec2 bob =
        Vec2(player_->cameraRootAnimations->camPosAnim) * player_->cameraBobAnims->camPositionBobAmt;
    camPos = tempLerpPos_ + player_->object->Right() * bob.x + kUp * (dampOrg_ + bob.y);
    object->Parent()->SetPosition(camPos);
    object->SetLocalPosition({});
}

void CameraControl::ChooseRoll() {
    const PlayerMovement& body = *player_->controller;
    const CameraBobAnims& bob = *player_->cameraBobAnims;
    if (!smooth || Time::Now() - sceneStartTime_ < kLevelAfterLoad) returnSpeedAmt = kFastReturnSpeed;
    else returnSpeedAmt = body.belowWater ? bob.rollReturnSpeedSwim : bob.rollReturnSpeed;

    const float slowdown = 1 - Time::Scale();
    rollAmt = body.Hurrying() ? bob.sprintStrafeRoll : bob.walkStrafeRoll;
    // At normal time scale this is 0, so looking round adds no roll in a sprint; at a scale of 0.6
    // it is -400.
    if (body.Hurrying()) lookRollAmt = slowdown * -1000;
    else if (body.belowWater) lookRollAmt = bob.swimLookRoll * -100;
    else lookRollAmt = slowdown > 0 ? slowdown * -500 : bob.lookRoll * -100;
}

void CameraControl::Tilt() {
    const PlayerMovement& body = *player_->controller;
    const CameraBobAnims& bob = *player_->cameraBobAnims;
    const float returning = Time::Delta() * returnSpeedAmt;
    Vec3 angles = smooth ? ToEuler(Slerp(object->LocalRotation(), Quat(), returning)) : Vec3(0);

    // The bob clips give yaw before pitch.
    const Vec3 sway = player_->cameraRootAnimations->camAngleAnim * bob.camAngleBobAmt;
    // A frame of 0.02 seconds adds 1.5 times the clip angles; the clamp counts a long frame as one
    // second at most.
    angles +=
        (CameraAnglesAnim - Vec3(sway.y, sway.x, sway.z)) * (Clamp01(Time::Delta()) * kAnimatedAngleRate);
    // Scaled by the same factor as the return to level, so the roll settles where the two balance:
    // with sideways input 1 and rollAmt 1 alone, near -1 degree.
    angles.z -= (kLeanRoll * body.leanAmt + body.inputX * rollAmt + bob.side * lookRollAmt) * returning;
    object->SetLocalRotation(Euler(angles));
}

} // namespace Trekline
