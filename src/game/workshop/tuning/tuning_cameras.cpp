// The part of TuningManager that chooses and points the bay's views.
#include "engine/animation/tween.h"
#include "engine/scene/filled_in.h"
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
                     {"tuningTrigger", bool(tuningTrigger)}});
    aimComposer_ = virtualCamera->object->Get<CameraComposer>();
    performanceComposer_ = performanceCamera->object->Get<CameraComposer>();
    moveCloseUp_ = moveCamera->object->Get<BayCloseUp>();
    performanceCloseUp_ = performanceCamera->object->Get<BayCloseUp>();
    RequireFilledIn(*this, "TuningManager",
                    {{"composer on its virtualCamera", bool(aimComposer_)},
                     {"composer on its performanceCamera", bool(performanceComposer_)},
                     {"close-up on its moveCamera", bool(moveCloseUp_)},
                     {"close-up on its performanceCamera", bool(performanceCloseUp_)}});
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
    Offset(aimComposer_, kBesidePanel);
    ShowView(BayView::Move);
    moveCloseUp_->orbit->ReturnValue();
}

// The move view is put at no point again, so that the next panel without one sees the car beside it.
void TuningManager::ReturnCamera() {
    Offset(aimComposer_, Vec3(0));
    moveCloseUp_->point = nullptr;
    ShowView(BayView::Aim);
}

void TuningManager::OpenPerformanceCamera() {
    performanceCloseUp_->point = currentCar->enginePoint;
    Offset(performanceComposer_, kBesideLadder);
    ShowView(BayView::Performance);
}

void TuningManager::ClosePerformanceCamera() {
    Offset(performanceComposer_, Vec3(0));
    ShowView(BayView::Aim);
}

void TuningManager::PointWheel() { moveCloseUp_->point = currentCar->wheelPoint; }
