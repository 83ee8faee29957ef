#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

namespace Trekline {

class InputManager;
class Player;

// Turns the look object by the player's look input. At its start it leaves the player's tree, so that the
// body can follow its yaw; CameraControl moves it from then on.
class SmoothLook final : public Component {
public:
    bool mobile = false; // The look pad turns the view in place of the mouse.
    float sensitivityMouse = 0.2f;
    float sensitivityGamepad = 2; // degrees a second at full deflection
    Curve sensitivityGamepadCurve{{{0, 0}, {1, 1}}};
    float verticalSensitivityMultiplier = 1;
    float minimumYAngle = -89, maximumYAngle = 89;
    float maxXAngle = 360;
    float smoothSpeedMouse = 0.75f, smoothSpeedGamepad = 0.6f; // share of the way in a sixtieth of a second
    float maximumX = 360;                                      // for recoil only

    Vec2 lookInput;
    float sensitivityAmt = 4;
    float rotationX = 0, rotationY = 0, rotationZ = 0; // yaw, pitch (up) and roll from `originalRotation`
    float inputY = 0;                                  // pitch with recoil
    float playerMovedTime = 0;
    Quat originalRotation;
    float recoilX = 0, recoilY = 0;
    float currentSensitivity = 0, currentSmoothSpeed = 0;
    bool isGamepad = false;
    bool smooth = true;
    float maxXAngleDef = 360;

    // Makes a level view along `yaw` the one that all turning starts from.
    void Rebase(float yaw);
    void RestoreDefaults();

    int ExecutionOrder() const override { return -11; }
    void OnInit() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    struct Defaults {
        float minimumYAngle, maximumYAngle;
        float sensitivityMouse, sensitivityGamepad;
        float smoothSpeedMouse, smoothSpeedGamepad;
    };

    void StartFromCurrentView();
    // Whether the kind of input has changed.
    bool FollowDevice();
    void ReadInput();
    void Turn();
    Quat TargetRotation() const;

    Ref<Player> player_;
    Ref<InputManager> inputManager_;
    Defaults defaults_{};
};

} // namespace Trekline
