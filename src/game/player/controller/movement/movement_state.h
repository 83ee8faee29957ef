#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"

class AudioSource;

// The settings and the state of PlayerMovement, concern by concern.
// Lengths are metres, times are seconds of game time, and eye heights count from the centre of the body.
namespace Trekline {

namespace Extras {
class Ladder;
}

struct GroundState {
    int slopeLimit = 40; // degrees
    float maxStepHeight = 0.8f;
    float stepHeightRadius = 1.6f; // how far the step test reaches beyond the capsule, in its radii

    bool grounded = false;
    bool canStep = false;
    RayHit groundHitInfo;
    Vec3 groundNormal, groundPoint;
    Vec3 lastOnGroundPosition; // up to a second old
    Vec3 futureDirection;      // of travel along the ground
    float slopeAngle = 0;      // of that direction, uphill being positive

protected:
    float lastOnGroundPositionTime_ = 0;
};

struct CrouchState {
    bool allowCrouch = true;
    float crouchSpeedMult = 0.55f;
    float crouchCooldown = 0.57f;
    float crouchingCamHeight = 0.45f;
    float crouchCapsuleHeight = 1.25f;

    bool crouched = false;
    bool crouchRisen = false; // The eyes have come up once; before that there is no crouching.
    bool crouchState = false;
    float lastCrouchTime = 0;
    float crouchCapsuleCastHeight = 0.8f, crouchCapsuleCheckRadius = 0.5f;
};

struct JumpState {
    bool allowJumping = true;
    float jumpSpeed = 4;
    bool jumpCancelsSprint = false;
    float antiBunnyHopFactor = 0.1f; // from a landing to the next jump

    bool startJump = false; // A request waits until a jump is possible.
    bool jumping = false;
    bool jumpfxstate = true; // false from a jump to its landing
    bool jumpBtn = true;     // armed
    float jumpTimer = 0, landStartTime = -999;
};

enum class sprintType { Hold, Toggle, Both };

struct SprintState {
    bool allowSprinting = true;
    float sprintSpeed = 9;
    sprintType sprintMode = sprintType::Both;
    bool forwardSprintOnly = true;
    bool allowSlowWalking = true;
    float slowWalkSpeedMult = 0.55f;

    bool sprint = false;      // asked for
    bool sprintActive = true; // in effect
    bool slowWalking = false;
    float sprintStopTime = 0, sprintEnd = 0;

protected:
    float sprintDelay_ = 0.4f; // A longer press sprints only while it lasts.
    float sprintStart_ = -2;
    bool sprintEndState_ = false, sprintStartState_ = false, sprintStopState_ = true;
};

struct DashState {
    bool allowDash = false;
    float dashSpeed = 15;
    Curve dashSpeedCurve{{{0, 1}, {1, 0}}};
    float dashTime = 1, dashActiveTime = 0.75f, dashCooldown = 1;
    std::vector<AudioClipPtr> dashSounds;
    float dashSoundVolume = 0.5f;

    bool dashActive = false;

protected:
    bool dashState_ = false; // a dash or its cooldown is running
    float dashCurrentForce_ = 0;
    Vec3 dashDirection_;
    RoutineHandle dashRoutine_;
};

struct LeanState {
    bool allowLeaning = true;
    float leanDistance = 0.75f;
    float standLeanAmt = 1, crouchLeanAmt = 1; // shares of that distance
    float rotationLeanAmt = 20;                // degrees of roll a metre

    float leanAmt = 0, leanPos = 0; // target and present offset, to the right
    bool leanState = false;

protected:
    float leanVel_ = 0;
};

struct WaterState {
    float swimSpeed = 4;
    float holdBreathDuration = 15;
    float swimmingCamHeight = -0.2f;
    float swimmingCapsuleHeight = 1.25f;
    Ref<AudioSource> underwaterAudioSource, swimmingAudioSource;
    AudioClipPtr swimOnSurfaceSound, swimUnderSurfaceSound, fallInDeepWaterSound;
    std::vector<AudioClipPtr> fallInWaterSounds, divingInSounds, divingOutSounds;

    bool inWater = false;
    bool swimming = false;   // The centre of the body is under the surface.
    bool belowWater = false; // So are the eyes.
    bool holdingBreath = false, drowning = false;
    bool canWaterJump = true;
    float swimStartTime = 0, diveStartTime = 0;

protected:
    float swimmingVerticalSpeed_ = 0;
    Ref<Collider> currentWaterCollider_;
    std::vector<Ref<Collider>> allWaterColliders_;
    float enterWaterTime_ = 0;
    bool swimTimeState_ = false;
    bool swimSoundOn_ = false;
    RoutineHandle swimSoundFade_;
};

enum class ClimbingState { None, Grabbing, Grabbed, Releasing };

struct LadderState {
    bool allowClimbing = true;
    float climbingSpeed = 5; // The pace in m/s is this times the length of a physics step.
    float angleToClimb = 45;
    float grabbingTime = 0.25f;
    bool clampClimbingCameraRotate = true;
    float clampClimbingCameraAngle = 45;
    bool rotateClibbingCamera = true;
    bool climbOnInteract = true;
    Ref<AudioSource> climbingAudioSource;

    ClimbingState climbingState = ClimbingState::None;
    bool climbInteract = false;  // The press under way has been used to take or leave a ladder.
    bool hoverClimbable = false; // A ladder waits for the interact action.
    Ref<Extras::Ladder> activeLadder;
    float ladderPathPosition = 0, ladderPathTargetPosition = 0; // from 0 at the bottom to 1 at the top

    bool climbing() const { return climbingState != ClimbingState::None; }

protected:
    Pose ladderStart_, ladderTarget_; // the body's position and the look's rotation, over a glide
    float ladderTime_ = 0;
    RoutineHandle climbSoundFade_;
};

} // namespace Trekline
