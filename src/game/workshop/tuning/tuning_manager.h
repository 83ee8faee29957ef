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
    // content fills them all in, and the bay refuses to start without any of them. The aim and the
    // performance view carry a composer, which turns them to the car and whose offset moves it beside a
    // panel; the move and the performance view a close-up, which puts them by a point of the car.
    Ref<VirtualCamera> virtualCamera;     // the aim view, which circles the car
    Ref<VirtualCamera> moveCamera;        // the move view, at a wheel or standing in for the aim view
    Ref<VirtualCamera> performanceCamera; // the performance view, close up on the engine
    Ref<Object> transferCamera;           // a fixed view of the stand, while a car is put on it
    Ref<Object> tuningCamera;             // holds the camera and the brain that blends between the views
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
    // Close up on the engine beside a ladder, whichever it is, and back to the aim view.
    void OpenPerformanceCamera();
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

    // Taken from the views at the start.
    Ref<CameraComposer> aimComposer_, performanceComposer_;
    Ref<BayCloseUp> moveCloseUp_, performanceCloseUp_;
    BayView liveView_ = BayView::None;
    bool markerShown_ = false; // The tutorial's marker was up when the car came in.
};
