#pragma once

#include "engine/scene/object.h"

class Animator;
class Camera;

namespace Trekline {

class Player;

// Holds the camera, and the look object above it, at the player's eyes, and adds bob, nods and roll to it.
class CameraControl final : public Component {
public:
    Ref<Camera> mainCamera;
    float camSmoothSpeed = 0.075f; // seconds by which the eyes trail the body
    // The camera's own clips move this object; its local position becomes `CameraAnglesAnim`.
    Ref<Object> anglesMarker;
    Vec3 CameraAnglesAnim;
    bool smooth = true;
    float movingTime = 0;

    float rollAmt = 0, lookRollAmt = 0, returnSpeedAmt = 4;
    Vec3 camPos;

    int ExecutionOrder() const override { return -12; }
    void OnInit() override;
    void OnStart() override { smooth = true; }
    void OnFrame() override;

private:
    void FollowBody();
    void PlaceEyes();
    void ChooseRoll();
    void Tilt();

    Ref<Player> player_;
    Ref<Animator> animator_;
    float sceneStartTime_ = 0;
    float lerpSpeedAmt_ = 0;
    Vec3 tempLerpPos_{1}, dampVel_;        // the body's centre, smoothed
    float dampOrg_ = 0, dampVelocity_ = 0; // the eyes' height over it, smoothed
};

} // namespace Trekline
