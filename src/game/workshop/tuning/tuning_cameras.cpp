// The part of TuningManager that chooses and points the bay's views.
#include "engine/animation/tween.h"
#include "game/workshop/tuning/filled_in.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_composer.h"
#include "kits/cameras/virtual_camera.h"

namespace {

constexpr float kOffsetTime = 1;                                   // seconds
constexpr Vec3 kBesidePanel{2, 0, 0}, kBesideLadder{-0.41f, 0, 0}; // m, along the tracked point's axes

} // namespace

void TuningManager::OnStart() {
    RequireFilledIn(*this, "TuningManager",
                    {{"virtualCamera", bool(virtualCamera)},
                     {"moveCamera", bool(moveCamera)},
                     {"performanceCamera", bool(performanceCamera)},
                     {"transferCamera", bool(transferCamera)},
                     {"tuningCamera", bool(tuningCamera)},
                     {"aimComposer", bool(aimComposer)},
                     {"performanceComposer", bool(performanceComposer)},
                     {"moveCloseUp", bool(moveCloseUp)},
                     {"performanceCloseUp", bool(performanceCloseUp)},
                     {"tuningTrigger", bool(tuningTrigger)}});
}

void TuningManager::ShowView(BayView view) {
    const std::pair<BayView, Ref<Object>> views[] = {{BayView::Transfer, transferCamera},
                                                     {BayView::Aim, virtualCamera->object},
                                                     {BayView::Move, moveCamera->object},
                                                     {BayView::Performance, performanceCamera->object}};
    for (const auto& [each, object] : views) object->SetActive(each == view);
    tuningCamera->SetActive(view != BayView::None);
    liveView_ = view;
}

void TuningManager::Offset(const Ref<CameraComposer>& composer, Vec3 offset) {
    Tweens::KillAll(composer);
    Tweens::Field(composer, &CameraComposer::trackedObjectOffset, offset, kOffsetTime);
}

// The move view stands in for the aim view from where that usually is, and so turns with the aim view's
// offset.
void TuningManager::OffsetCamera() {
    Offset(aimComposer, kBesidePanel);
    ShowView(BayView::Move);
    moveCloseUp->orbit->ReturnValue();
}

// The move view is put at no point again, so that the next panel without one sees the car beside it.
void TuningManager::ReturnCamera() {
    Offset(aimComposer, Vec3(0));
    moveCloseUp->point = nullptr;
    ShowView(BayView::Aim);
}

void TuningManager::OpenPerformanceCamera(Ref<Object> point) {
    performanceCloseUp->point = std::move(point);
    Offset(performanceComposer, kBesideLadder);
    ShowView(BayView::Performance);
}

void TuningManager::ClosePerformanceCamera() {
    Offset(performanceComposer, Vec3(0));
    ShowView(BayView::Aim);
}

void TuningManager::PointWheel() { moveCloseUp->point = currentCar->wheelPoint; }
