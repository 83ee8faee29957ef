#pragma once

#include "engine/scene/object.h"

class BayCloseUp;
class CameraComposer;
class ColorPicker;
class TuningCar;
class TuningTrigger;
class VirtualCamera;

// Which of the tuning bay's views its camera shows.
enum class BayView { None, Transfer, Aim, Move, Performance };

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

    // The bay's views, of which its camera shows one at a time, and that camera, over the driving one. The
    // content fills them all in, and the bay refuses to start without any of them.
    Ref<VirtualCamera> virtualCamera;     // the aim view, which circles the car
    Ref<VirtualCamera> moveCamera;        // the move view, at a wheel or standing in for the aim view
    Ref<VirtualCamera> performanceCamera; // the performance view, close up on what a ladder improves
    Ref<Object> transferCamera;           // a fixed view of the stand, while a car is put on it
    Ref<Object> tuningCamera;             // holds the camera and the brain that blends between the views
    // They turn the aim and the performance view to the car, and their offsets move it beside a panel.
    Ref<CameraComposer> aimComposer, performanceComposer;
    // They put the move and the performance view by a point of the car.
    Ref<BayCloseUp> moveCloseUp, performanceCloseUp;
    Ref<TuningTrigger> tuningTrigger;
    Ref<TuningCar> currentCar; // in the bay
    Ref<ColorPicker> colorPicker;

    void EnterTuning();
    void ExitTuning();

    // Shows that view alone, or with None none of them and the driving camera again. The bay's camera does
    // not cut to it but blends over from the view before, as its brain is set to.
    void ShowView(BayView view);
    BayView LiveView() const { return liveView_; }

    // Each of these moves an offset over a second.
    // Puts the car beside an appearance panel: the move view, by the point that it has been put at, or where
    // the aim view is with the aim view's offset.
    void OffsetCamera();
    // Back to the aim view, with the car in the middle, and the move view put at no point.
    void ReturnCamera();
    // Close up on a point of the car beside the ladder, and back to the aim view.
    void OpenPerformanceCamera(Ref<Object> point);
    void ClosePerformanceCamera();
    // Puts the move view by the front wheel, for the panel that opens next.
    void PointWheel();

private:
    struct Shared {
        bool detailSetup = false, carPartsSetup = false;
        Event<> detailSetUp;
    };

    void OnInit() override { detailSetup() = carPartsSetup() = false; }
    void OnStart() override;
    static void Offset(const Ref<CameraComposer>& composer, Vec3 offset);

    BayView liveView_ = BayView::None;
    bool markerShown_ = false; // The tutorial's marker was up when the car came in.
};
