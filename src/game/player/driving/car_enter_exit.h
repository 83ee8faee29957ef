#pragma once

#include "engine/scene/object.h"

class RootCar;
class RootElement;

// Takes the player into the car on its object and out again, handing the view from camera to camera.
class CarEnterExit final : public Component {
public:
    std::vector<Ref<Object>> enterPos; // the driver's seat, then the passenger's
    std::vector<Ref<Object>> exitPos;  // on the ground
    std::vector<Ref<Object>> triggerIcons;
    Ref<Object> hoodCamera;
    float heightCamera = 2.3f;

    Ref<RootElement> carDetail; // without which a project car cannot be entered
    Ref<RootElement> passengerDetail;
    bool readyCar = false; // Its engine stops when the player gets out.
    Ref<RootCar> carRoot;

    Event<> OnCarEnter;
    Event<> OnCarDelete; // just before its object is destroyed

    // In, or out. Both are refused while the view is being handed over.
    void StatusCarEnter();
    void ExitCarForDeleting();

private:
    void OnInit() override;

    void Enter();
    void Exit(bool deleting);
    Routine HandOverIn();
    Routine HandOverOut(bool deleting);
    // The nearest exit that has room to stand in; none, when none has.
    Ref<Object> ChooseExit();
    bool HasRoom(Ref<Object> exit) const;
    // Upright however the car lies; above the car when there is no exit.
    Pose ExitPose(Ref<Object> exit) const;
    // Opened to let the player out and shut behind them, however soon they get out.
    void TurnDriverDoor(bool open);
    void ShowIcons(bool shown);
};
