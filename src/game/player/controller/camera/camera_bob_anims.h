#pragma once

#include "engine/scene/object.h"

namespace Trekline {

class CameraControl;
class CameraRootAnimations;
class InputManager;
class Player;
class PlayerMovement;
class SmoothLook;

// Chooses the bob clip, its size and its pace from how the player moves, and widens the view in a sprint.
class CameraBobAnims final : public Component {
public:
    float defaultFov = 75, sprintFov = 85;
    float nextFov = 75, newFov = 75;
    float FovSmoothSpeed = 0.15f; // seconds
    Vec2 walkPositionBob{1}, sprintPositionBob{1}, crouchPositionBob{1};
    Vec3 walkAngleBob{1}, sprintAngleBob{1}, crouchAngleBob{1};
    float walkBobSpeed = 1, sprintBobSpeed = 1, crouchBobSpeed = 1;
    float swimBobSpeedFactor = 0.6f;
    float sprintStrafeRoll = 2, walkStrafeRoll = 1; // degrees at full sideways input
    float lookRoll = 1, swimLookRoll = 1;
    float rollReturnSpeed = 4, rollReturnSpeedSwim = 2;
    float side = 0; // the input of the look roll

    float swimBobSpeedAmt = 0, moveInputAmt = 0, moveInputSpeed = 0;
    Vec2 camPositionBobAmt;
    Vec3 camAngleBobAmt;

    Ref<SmoothLook> smoothLook;
    Ref<CameraRootAnimations> cameraRootAnimations;
    Ref<CameraControl> CameraControlComponent; // which reads the bob sizes from here

    void PlayIdleAnim();
    void PlayWalkAnim();
    void PlaySprintAnim();
    void PlayClimbingAnim();

    int ExecutionOrder() const override { return -9; }
    void OnInit() override;
    void OnStart() override { PlayIdleAnim(); }
    void OnFrame() override;

private:
    void Play(std::string_view trigger);
    void EaseFieldOfView();
    void ChooseAnimation();
    void FollowInput();
    bool SprintBobApplies() const;
    void ApproachBob(Vec2 position, Vec3 angles, float speed, float step);
    void ApproachWalkBob(float step);

    Ref<Player> player_;
    Ref<PlayerMovement> controller_;
    Ref<InputManager> inputManager_;
    float dampFOV_ = 0;
};

} // namespace Trekline
