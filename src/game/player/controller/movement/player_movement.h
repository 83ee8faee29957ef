#pragma once

#include "game/player/controller/game.h"
#include "game/player/controller/movement/movement_state.h"

namespace Trekline {

class InputManager;
class Player;

// Moves the walking player. Each physics step works out the velocity that the body should have, and adds the
// difference to it.
class PlayerMovement final : public Component,
                             public TriggerListener,
                             public GroundState,
                             public CrouchState,
                             public JumpState,
                             public SprintState,
                             public DashState,
                             public LeanState,
                             public WaterState,
                             public LadderState {
public:
    Ref<CapsuleCollider> capsule;
    std::uint32_t groundMask = Game::LayerMask::Default; // what can be stood on and walked into
    float inputLerpSpeed = 90;
    PhysicsMaterial groundedPhysMaterial, stayPhysMaterial, flyPhysMaterial;
    float gravityMultiplier = 2;
    float gravityMax = 30; // m/s
    float airSpeedMultiplier = 0.5f;
    float walkSpeed = 4;
    float backwardSpeedPercentage = 0.6f, strafeSpeedPercentage = 0.8f;
    Curve slopeSpeed{{{0, 1}, {1, 0}}}; // by the share of `slopeLimit`
    float standingCamHeight = 0.89f;
    float standingCapsuleHeight = 2;
    bool allowFallDamage = true;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2; // points a metre
    int maxVelocityChange = 5;      // m/s in a step, along each level axis
    float speedMult = 1;

    Vec3 velocity; // at the start of the last step
    Vec3 velocityChange;
    Vec3 moveDirection; // after a step, the velocity that it aimed at
    float yVelocity = 0;
    float speed = 0;
    float crouchSpeedAmt = 1, speedAmtY = 1, speedAmtX = 1, currSpeedMult = 1;
    float inputX = 0, inputY = 0;
    bool moving = false;
    bool falling = false;
    float airTime = 0; // when the ground was left
    float fallStartLevel = 0, fallingDistance = 0;
    float midPos = 0.9f;    // the height that the eyes go to
    float camDampSpeed = 0; // and how long they take
    Vec3 camPos;
    Vec3 playerBottomPos, playerMiddlePos, playerTopPos;

    Ref<InputManager> inputManager;
    Ref<RigidBody> rigidbody;
    Ref<Player> player;

    Event<bool> OnWater;
    Event<> OnJump, OnLand;
    Event<bool> OnCrouch;
    Event<int> OnFallDamage;

    bool Hurrying() const { return sprint || dashActive; }
    Vec3 GetPlayerBottomPosition() const;
    // Leaves the rigid body as it is.
    void Stop();
    void ForgetFall();
    void CalculateFallingDamage(float fallDistance);

    // Flips the stance, whether there is room or not.
    void CrouchStatus() { crouched = !crouched; }
    void JumpPlayer() { startJump = true; }
    // Leaves the ground at `upSpeed`, as in a jump. A force on the body alone lasts for one step only.
    void Launch(float upSpeed);

    void TryClimbing(Ref<Extras::Ladder> ladder);
    void Climb(Ref<Extras::Ladder> ladder);
    void StopClimbing();

    int ExecutionOrder() const override { return -10; }
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // player_movement.cpp
    void ReadBodyAndInput();
    void RampSpeed();
    void FitCapsule();
    void EaseSpeedFactors();
    void Land();
    void NoteAirborne();
    void Walk();
    void FollowGroundOrAir();
    float SpeedFactor() const;
    void ChangeVelocity(Vec3 direction, float pace, float limit);
    void SlideAndRide();
    void AddVelocity(Vec3 change);
    void TriggerCameraAnim(std::string_view name) const;

    // ground.cpp
    void CheckGround(Vec3 direction);
    void CheckSlope(Vec3 direction);
    Vec3 GetMoveDir(Vec3 direction) const;
    bool CanMoveToSlope() const;
    bool CanStep(Vec3 direction) const;
    bool Walkable(Vec3 normal) const;
    QueryFilter Ground() const { return {.layers = groundMask, .except = rigidbody}; }

    // stances.cpp
    void UpdateCrouch();
    void ToggleCrouch();
    bool HasRoomToStand() const;
    void UpdateJump();
    void Jump();
    // False when the rest of the step is to be skipped.
    bool ToggleSlowWalk();
    void UpdateSprint();
    void ReadSprintAction();
    void StartDashIfAsked();
    Routine Dash();

    // leaning.cpp
    void Lean();
    float LeanTarget() const;

    // swimming.cpp
    void EnterWater(Collider& water);
    void LeaveWater(Collider& water);
    void CheckWater();
    void DiveIn();
    void ComeUp();
    void SetSwimming(bool value);
    void SetBelowWater(bool value);
    void SwitchSwimSound(bool on);
    void UpdateBreath();
    void DampUnderWater();
    void SwimVertically();
    void SteerDepth();

    // climbing.cpp
    void TouchLadder(Collider& other);
    void Climbing();
    void FinishGrab();
    void MoveAlongLadder();
    void FollowClimbWithSound();
    void Glide();
    void Unclimb();
    bool HasClimbingLoop() const;

    Vec2 smoothedInput_;
    Vec3 playerAirVelocity_;
    float playerHeightMod_ = 0;
    bool airTimeState_ = false;
    float sceneStartTime_ = 0;
};

} // namespace Trekline
