/*
 * Drives the player's body from input and physics. OnPhysicsStep reads the body, settles speed and
 * capsule size, deals with landing or falling, probes the ground and then climbs or walks; OnFrame
 * handles crouching, jumping, ladder glides and water between steps. Walking bends moveDirection
 * to the ground or the air, scales it and applies the difference from the current velocity as a
 * change. The stages share their results through member fields, so their order matters.
 */
#include "game/player/controller/movement/player_movement.h"

#include "engine/animation/animator.h"
#include "engine/input/controls.h"
#include "engine/render/camera.h"
#include "game/player/controller/camera/anim_names.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_action_names.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/ladder.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kReferenceHeight = 2.24f; // A capsule of this height grows at kGrowRate.
constexpr float kGrowRate = 4, kRiseShare = 0.9f;
constexpr float kSwimInputRate = 3;
constexpr float kSprintSnap = 0.4f; // Less sideways input than this is none in a sprint, and more is full.
constexpr float kAcceleration = 15, kWaterBraking = 30, kSpeedBand = 0.1f;
constexpr float kAirDrag = 5;
constexpr float kHardLanding = 2; // metres
constexpr float kSlideGravities = 30;

// A step never passes the target, or the speed would swing to and fro across the band.
float Ramp(float speed, float target, float braking) {
    // Inside the band the speed stays where it is, so it may settle up to 0.1 short of the target.
    if (std::abs(speed - target) <= kSpeedBand) return speed;
    return MoveTowards(speed, target, (speed < target ? kAcceleration : braking) * kStep);
}

// The longest press, in seconds, that still counts as a toggle. At 0 a press sprints only while
// held; 999 makes practically every press a toggle.
float SprintDelay(sprintType mode) {
    return mode == sprintType::Hold ? 0 : mode == sprintType::Toggle ? 999 : 0.4f;
}

} // namespace

void PlayerMovement::OnEnable() {
    rigidbody = object->Get<RigidBody>();
    // Contacts must not tip the body over; OnAfterFrame sets its rotation instead.
    rigidbody->FreezeRotation();
}

void PlayerMovement::OnStart() {
    player = object->Get<Player>();
    // InputManager sets this in its OnInit. While it is null, TouchLadder does nothing.
    inputManager = InputManager::instance();
    sceneStartTime_ = Time::Now();
    // Set first, because the crouch cast height below is taken from the capsule.
    capsule->SetHeight(standingCapsuleHeight);
    playerHeightMod_ = standingCapsuleHeight - kReferenceHeight;
    crouchCapsuleCheckRadius = capsule->Radius() * 0.9f;
    crouchCapsuleCastHeight = capsule->Height() * 0.45f;
    sprintDelay_ = SprintDelay(sprintMode);
    // The active part of a dash cannot outlast the dash.
    dashActiveTime = std::min(dashActiveTime, dashTime);
}

Vec3 PlayerMovement::GetPlayerBottomPosition() const {
    return object->Position() - object->Up() * (capsule->Height() * 0.5f);
}

void PlayerMovement::Stop() {
    dashActive = moving = sprint = false;
    // Clears only the fields. The body keeps its own velocity, which ReadBodyAndInput reads back
    // in the next step.
    velocity = velocityChange = {};
}

void PlayerMovement::ForgetFall() {
    falling = false;
    fallingDistance = 0;
}

void PlayerMovement::CalculateFallingDamage(float fallDistance) {
    // A multiplier below 1 turns fall damage off. The result is cut to a whole number: 1.5 times a
    // 3.5 m drop gives 5.
    if (fallDamageMultiplier >= 1) OnFallDamage(static_cast<int>(fallDamageMultiplier * fallDistance));
}

void PlayerMovement::OnFrame() {
    if (!Player::canControl()) return;
    crouchCapsuleCheckRadius = capsule->Radius() * 0.9f;
    UpdateCrouch();
    moving = std::abs(inputY) > 0.01f || std::abs(inputX) > 0.01f || dashActive;
    UpdateJump();
    // Letting go of the interact action arms it for the next ladder.
    climbInteract = climbInteract && inputManager->interactInputAction.Held();
    if (climbingState == ClimbingState::Grabbing || climbingState == ClimbingState::Releasing) Climbing();
    if (inWater) CheckWater();
}

void PlayerMovement::OnAfterFrame() {
    // Only the yaw of the look passes to the body, as its pitch would tilt the capsule.
    if (Player::canControl())
        object->SetRotation(Euler(0, ToEuler(player->smoothLook->object->Rotation()).y, 0));
}

void PlayerMovement::OnPhysicsStep() {
    if (!Player::canControl()) return;
    if (swimming) jumping = false;
    ReadBodyAndInput();
    RampSpeed();
    FitCapsule();
    camPos = object->Position() + object->Up() * midPos;

    // This is still the previous step's result, since CheckGround needs the moveDirection computed
    // further down.
    if (grounded) {
        Land();
        // When this returns false, the rest of the step is skipped, the ground check and the
        // movement included.
        if (!ToggleSlowWalk()) return;
        UpdateSprint();
        EaseSpeedFactors();
    } else {
        NoteAirborne();
    }
    // Off the ground the lean has no target but 0, and eases back to it.
    Lean();
    UpdateBreath();

    const Object& eyes = *player->playerCamera->object;
    // Flattened and normalized again, so looking up or down does not slow the walk.
    moveDirection = Normalized(Flat(eyes.Right())) * smoothedInput_.x +
                    Normalized(Flat(eyes.Forward())) * smoothedInput_.y;
    CheckGround(Normalized(moveDirection));
    if (climbingState == ClimbingState::Grabbed) Climbing();
    else if (!climbing()) Walk();
    // TryClimbing has to set this anew for each step, so the hint lapses once the player turns
    // away or leaves the ladder.
    hoverClimbable = false;
}

void PlayerMovement::ReadBodyAndInput() {
    velocity = rigidbody->Velocity();
    playerBottomPos = GetPlayerBottomPosition();
    playerMiddlePos = object->Position();
    playerTopPos = playerMiddlePos + object->Up() * (capsule->Height() * 0.45f);

    // Joystick and keys add up.
    inputX = Clamp(Controls::Axis(AxisNames::Horizontal), -1, 1);
    inputY = Clamp(Controls::Axis(AxisNames::Vertical), -1, 1);
    // The snap comes before the smoothing, so sideways movement still eases in and out during a
    // sprint.
    if (sprint) inputX = std::abs(inputX) > kSprintSnap ? Sign(inputX) : 0;
    smoothedInput_ =
        Lerp(smoothedInput_, Vec2(inputX, inputY), (swimming ? kSwimInputRate : inputLerpSpeed) * kStep);
}

void PlayerMovement::RampSpeed() {
    if (sprintActive) speed = Ramp(speed, sprintSpeed, kAcceleration);
    if (swimming) speed = Ramp(speed, swimSpeed, kWaterBraking);
    if (!sprintActive && !swimming) speed = Ramp(speed, walkSpeed, kAcceleration);
}

void PlayerMovement::FitCapsule() {
    // Growth is proportional to the standing height, so crouching takes a tall and a short body
    // equally long in proportion. At 2.24 m and steps of 0.02 s it is 0.08 m a step.
    const float growth = kStep * (playerHeightMod_ / kReferenceHeight + 1) * kGrowRate,
                height = capsule->Height();
    if (swimming) {
        midPos = swimmingCamHeight;
        // A taller capsule drops to the swimming height in a single step; only a lower one grows
        // into it gradually.
        capsule->SetHeight(std::min(height + growth, swimmingCapsuleHeight));
    } else if (crouched) {
        midPos = crouchingCamHeight;
        capsule->SetHeight(std::max(height - growth, crouchCapsuleHeight));
    } else {
        midPos = standingCamHeight;
        capsule->SetHeight(std::min(height + growth * kRiseShare, standingCapsuleHeight));
    }
}

void PlayerMovement::EaseSpeedFactors() {
    const bool low = crouched || midPos < standingCamHeight;
    // The factors move by 1 a second, so slowing to a crouch factor of 0.55 takes 0.45 s. They are
    // eased only on the ground and keep their values in the air.
    crouchSpeedAmt = MoveTowards(crouchSpeedAmt, low ? crouchSpeedMult : 1, kStep);
    speedAmtY = MoveTowards(speedAmtY, inputY < 0 ? backwardSpeedPercentage : 1, kStep);
    speedAmtX = MoveTowards(speedAmtX, inputY == 0 && inputX != 0 ? strafeSpeedPercentage : 1, kStep);
}

void PlayerMovement::Land() {
    airTimeState_ = true;
    // Land is called on each grounded step; what follows runs only on the first one after a fall.
    if (!falling) return;
    landStartTime = Time::Now();
    playerAirVelocity_ = {};

    const float drop = fallStartLevel - object->Position().y;
    if (drop > kHardLanding) {
        TriggerCameraAnim(CameraAnimNames::Land);
        OnLand();
    }
    if (allowFallDamage && drop > fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
    if (const Ref<RigidBody> under = groundHitInfo.body; under && !under->Kinematic()) {
        under->AddForceAt(-kUp * rigidbody->Mass(), groundPoint, ForceMode::Acceleration);
    }
    // Comes last, because it clears the fall that the code above still measures.
    ForgetFall();
}

void PlayerMovement::NoteAirborne() {
    if (std::exchange(airTimeState_, false)) airTime = Time::Now();
    // Neither swimming nor climbing counts as falling, so neither builds up a drop.
    if (swimming || climbing()) return;
    const float height = object->Position().y;
    // The level is taken once, on the first airborne step. A fall that ends 3 m below it gives a
    // drop of 3, whatever height was reached in between.
    if (!std::exchange(falling, true)) fallStartLevel = height;
    fallingDistance = fallStartLevel - height;
}

void PlayerMovement::Walk() {
    const bool pushing = glm::length(moveDirection) > 0.1f;
    capsule->material = !grounded ? flyPhysMaterial : pushing ? groundedPhysMaterial : stayPhysMaterial;
    // Tested before FollowGroundOrAir bends the direction, so the step test looks ahead on the
    // level.
    canStep = CanStep(Normalized(moveDirection));
    FollowGroundOrAir();
    if (belowWater) DampUnderWater();

    currSpeedMult = 1;
    if (grounded && !swimming && !canStep) {
        // The curve is read by the share of the limit: 20 degrees uphill with a limit of 40 reads
        // it at 0.5, and downhill reads it below 0. A slope that cannot be taken stops the walk.
        currSpeedMult = CanMoveToSlope() ? slopeSpeed.At(slopeAngle / static_cast<float>(slopeLimit)) : 0;
    }

    StartDashIfAsked();
    if (dashActive) {
        const Vec3 direction = GameUtils::IsZero(moveDirection) ? dashDirection_ : Normalized(moveDirection);
        // Without a limit the dash reaches its velocity in one step. Input steers it; without
        // input it keeps its own direction.
        ChangeVelocity(direction, SpeedFactor() + dashCurrentForce_, std::numeric_limits<float>::max());
    } else {
        ChangeVelocity(moveDirection, SpeedFactor(), static_cast<float>(maxVelocityChange));
    }
    if (swimming) SwimVertically();
    if (grounded) SlideAndRide();
}

void PlayerMovement::FollowGroundOrAir() {
    if (swimming) return;
    if (grounded) {
        if (!jumping) yVelocity = 0;
        // A sprint takes the full unit direction, while walking keeps the length of the smoothed
        // input and so starts and stops softly.
        moveDirection = sprint ? futureDirection : Project(moveDirection, futureDirection);
        return;
    }
    // Gravity builds up here, as ChangeVelocity replaces the body's vertical speed in each walking
    // step.
    yVelocity = Clamp(yVelocity + kStep * Physics::kGravity.y * gravityMultiplier, -gravityMax, gravityMax);
    if (inWater) return;
    const bool steering = !GameUtils::IsZero(moveDirection);
    // Input sets the air velocity at once; without input, steps of 0.02 s take away a tenth of it
    // each.
    playerAirVelocity_ =
        steering ? moveDirection * airSpeedMultiplier : Lerp(playerAirVelocity_, Vec3(0), kStep * kAirDrag);
    moveDirection = playerAirVelocity_;
}

float PlayerMovement::SpeedFactor() const {
    const float factor = speed * speedAmtX * speedAmtY * crouchSpeedAmt * currSpeedMult * speedMult;
    // Slow walking does not add to the crouch factor or hold back a sprint.
    return slowWalking && !sprint && !crouched ? factor * slowWalkSpeedMult : factor;
}

void PlayerMovement::ChangeVelocity(Vec3 direction, float pace, float limit) {
    moveDirection = direction * pace + kUp * yVelocity;
    // The velocity was read at the start of the step, so the pull that CheckGround has added since
    // is not cancelled here.
    velocityChange = moveDirection - velocity;
    // Only the horizontal change is limited; jumps and falls take full effect. With a limit of 3,
    // going from rest to 5 along x gains 3 in this step.
    velocityChange.x = Clamp(velocityChange.x, -limit, limit);
    velocityChange.z = Clamp(velocityChange.z, -limit, limit);
    AddVelocity(velocityChange);
}

void PlayerMovement::SlideAndRide() {
    if (Angle(groundNormal, kUp) > static_cast<float>(slopeLimit) && velocity.y <= 0 && !belowWater) {
        AddVelocity(object->Up() * (Physics::kGravity.y * kStep * kSlideGravities));
    }
    if (const Ref<RigidBody> under = groundHitInfo.body;
        under && under->Kinematic() && !swimming && !jumping) {
        // ChangeVelocity has just cancelled the motion taken over from the platform, so it is
        // added again in each step. The velocity at the contact point also covers a turning
        // platform.
        AddVelocity(GameUtils::GetVelocityAtPoint(*under, groundPoint));
    }
}

void PlayerMovement::AddVelocity(Vec3 change) {
    if (!GameUtils::IsZero(change)) rigidbody->AddForce(change, ForceMode::VelocityChange);
}

void PlayerMovement::TriggerCameraAnim(std::string_view name) const {
    // Animators without this parameter are left alone.
    if (GameUtils::HasParameter(player->cameraAnimator, name)) player->cameraAnimator->SetTrigger(name);
}

void PlayerMovement::OnTriggerEnter(Collider& other) {
    // Contact alone takes a ladder only when no interact action is asked for; otherwise
    // OnTriggerStay waits for the press.
    if (allowClimbing && !climbing() && !climbOnInteract && other.object->tag == Game::Tags::Climbable) {
        TryClimbing(other.object->Get<Extras::Ladder>());
    } else if (GameUtils::IsLayer(*other.object, Game::Layer::Water)) {
        EnterWater(other);
    }
}

void PlayerMovement::OnTriggerStay(Collider& other) {
    if (other.object->tag == Game::Tags::Climbable) TouchLadder(other);
}

void PlayerMovement::OnTriggerExit(Collider& other) {
    if (GameUtils::IsLayer(*other.object, Game::Layer::Water)) LeaveWater(other);
}

} // namespace Trekline
