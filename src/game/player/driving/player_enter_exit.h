#pragma once

#include "engine/scene/object.h"

// Switches the player between walking and sitting in a car.
class PlayerEnterExit final : public Component {
public:
    Event<> OnEnterCarStart, OnEnterCar; // as the camera starts to move, and once seated
    Event<> OnExitCarStart, OnExitCar;   // likewise, and once on foot
    bool isEnterCar = false;             // from the start of getting in to the end of getting out

    void StartEnterCar();
    void EnterCar();
    void ExitCar();
    // Every off-screen target marker goes by the camera that has just taken the screen.
    static void UpdateInfoForWaypoint();
};
