#pragma once

#include "engine/scene/object.h"

class CameraTuning;
class ColorPicker;
class TuningCar;
class TuningTrigger;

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

    Ref<CameraTuning> tuningCamera;
    Ref<TuningTrigger> tuningTrigger;
    Ref<TuningCar> currentCar; // in the bay
    Ref<ColorPicker> colorPicker;

    void EnterTuning();
    void ExitTuning();

    // The camera: beside a panel, or close up at the point last chosen with PointWheel or a ladder.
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

    Ref<Object> moveCamera_;   // what the close-up looks at
    bool markerShown_ = false; // The tutorial's marker was up when the car came in.
};
