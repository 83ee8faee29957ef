#pragma once

#include <functional>

#include "engine/scene/object.h"

class CarElement;
class CarEnterExit;
class ConveyorController;
class GarageDoors;
class HintsController;
class MeshRenderer;

// Leads a new player with the guide line and the marker: to the garage, through building the first car, and
// through the first car of the factory. Each of the three steps is saved when it is done.
class Tutorial final : public Component {
public:
    // The hint of the factory's stages to run again when a bot takes one over.
    using CurrentMethod = std::function<void()>;

    struct TutorialElements {
        Ref<MeshRenderer> meshRenderer;
        bool busy = false; // fitted
    };

    // The places of `thirdStepElements`.
    enum FactoryTarget {
        kFirstCrate,
        kStock,
        kSecondCrate,
        kEngine,
        kEnginePlace,
        kGearbox,
        kGearboxPlace,
        kWelding,
        kWheels,
        kWheelPlace
    };

    std::vector<Ref<MeshRenderer>> firstStepElements, thirdStepElements;
    std::vector<Ref<GarageDoors>> firstStepDoors; // tell how far an earlier run has walked
    std::vector<TutorialElements> secondElements;
    Ref<MeshRenderer> car;
    Ref<CarEnterExit> carEnterExit;
    Ref<ConveyorController> firstConveyorController;
    Ref<HintsController> hintsController;
    Ref<Object> garageBlocker, garageDoorHintZone, tutorialMarker;
    bool completeTutorial = false;

    bool SecondStepComplete() const { return secondStepComplete_; }
    bool EnoughtFreeHints() const;

    void InitTutorial();
    void UpdateHintLine();
    void StopUpdateTutorial() { updateLine_ = false; }
    void OffPoint();

    // The walk
    void StartTutorial();
    void NextTutorial();

    // The first car
    void SetupDetailCar(const CarElement& element);

    // The factory
    void StartFactoryTutorial();
    void ShowStend() { PointAt(kStock); }
    void ShowSecondBox() { PointAt(kSecondCrate); }
    void LoadMotorrHint();
    void LoadTransHint();
    void LoadWheelHint();
    // Each of these four passes on to the next where a bot does the work.
    void HintMotorr();
    void TransHint() { HintStage(1); }
    void WeldTransHint() { HintStage(2); }
    void WheelsHint() { HintStage(3); }
    void CompleteThird();
    void ResetDelegate() { currentMethod_ = nullptr; }

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowGuide(bool shown);
    void Aim(Vec3 lineEnd, Vec3 marker);
    std::size_t ClampedIndex(std::size_t count);
    void AimAtParts();
    void PointAtFirstLoosePart();
    void CompleteWalk();
    void CarEnterHandle();
    void PointAt(FactoryTarget target);
    void PointAtPlace(std::string_view stage, FactoryTarget place);
    void HintStage(int stage);

    std::size_t currentIndex_ = 0; // among the targets of the current step
    CurrentMethod currentMethod_;
    bool updateLine_ = false;
    // The first car was complete when the scene started, which stands for the walk and the car: saves from
    // before the tutorial's own keys have only that. A car completed since waits for the player to get in.
    bool carBuiltBefore_ = false;
    bool firstStepComplete_ = false, secondStepComplete_ = false, thirdStepComplete_ = false;
};
