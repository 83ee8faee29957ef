#pragma once

#include "engine/scene/object.h"

class CameraComposer;
class ColorPicker;
class TuningCar;
class TuningTrigger;
class VirtualCamera;

// Takes a car into the tuning bay and out again. It also tells the install action which kind of ghost is
// armed, and the project cars of every fitted part.
class TuningManager final : public Component {
public:
    // A ghost is armed: on a project car, or on a conveyor line.
    static bool& detailSetup() { return Global<Shared>().detailSetup; }
    static bool& carPartsSetup() { return Global<Shared>().carPartsSetup; }

    // After a body part has been fitted to a project car, by whatever means.
    static Event<>& DetailSetup() { return Global<Shared>().detailSetUp; }
    static void SetupDetailAction() { DetailSetup()(); }

    // The bay's views. Each has a composer, whose offset moves the car beside a panel.
    Ref<VirtualCamera> virtualCamera;     // circles the car
    Ref<VirtualCamera> moveCamera;        // at a wheel or the engine
    Ref<VirtualCamera> performanceCamera; // close up on what a ladder improves
    Ref<Object> tuningCamera;             // the camera that shows the views, above the driving one
    Ref<Object> transferCamera;           // a fixed view of the stand, while a car is put on it
    Ref<TuningTrigger> tuningTrigger;
    Ref<TuningCar> currentCar; // in the bay
    Ref<ColorPicker> colorPicker;

    void EnterTuning();
    void ExitTuning();

    // Each change of a composer's offset takes a second, and the view changes at once while it runs.
    void OffsetCamera();
    void ChangePosCamera();
    void ReturnCamera();
    void ReturnMainCamera();
    void OpenPerformanceCamera();
    void ClosePerformanceCamera();
    void PointWheel();
    void PointEngine();

private:
    struct Shared {
        bool detailSetup = false, carPartsSetup = false;
        Event<> detailSetUp;
    };

    void OnInit() override { detailSetup() = carPartsSetup() = false; }
    void OnStart() override;
    // Tweens of a camera that is missing are left out.
    static void Offset(const Ref<CameraComposer>& composer, Vec3 offset);
    static void Place(const Ref<VirtualCamera>& camera, Ref<Object> point);

    Ref<CameraComposer> aimComposer_, moveComposer_, performanceComposer_;
    bool markerShown_ = false; // The tutorial's marker was up when the car came in.
};
