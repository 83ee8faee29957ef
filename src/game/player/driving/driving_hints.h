#pragma once

#include "engine/scene/object.h"

class RootCar;

// Points at the teleport button when the driven car does not move for all its throttle.
class CarStuckDetector final : public Component {
public:
    Ref<Object> tpHint;
    float minSpeed = 1;                         // m/s
    float stuckCheckTime = 2, hideCooldown = 2; // seconds

    void SetCar(Ref<RootCar> car);

private:
    void OnFrame() override;

    Ref<RootCar> currentCar_;
    float stuckTimer_ = 0, cooldownTimer_ = 0;
};

namespace Game {

// On the HUD's enter button: points at it until the player has once sat in a car.
class CarEnterTutorial final : public Component {
public:
    static constexpr std::string_view ENTER_CAR_TUTORIAL_KEY = "EnterCarTutor";

    Ref<Object> hinter;

private:
    void OnStart() override;
    void Complete();
};

} // namespace Game
