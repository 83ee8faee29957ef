// The part of TuningManager that points the bay's views.
#include "engine/animation/tween.h"
#include "game/core/linker.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_composer.h"
#include "kits/cameras/virtual_camera.h"

namespace {

constexpr float kOffsetTime = 1;                                   // seconds
constexpr Vec3 kBesidePanel{2, 0, 0}, kBesideLadder{-0.41f, 0, 0}; // m

void Switch(const Ref<VirtualCamera>& camera, bool on) {
    if (camera) camera->object->SetActive(on);
}

Ref<CameraComposer> ComposerOf(const Ref<VirtualCamera>& camera) {
    return camera ? camera->object->Get<CameraComposer>() : nullptr;
}

Ref<BayCloseUp> CloseUpOf(const Ref<VirtualCamera>& camera) {
    return camera ? camera->object->Get<BayCloseUp>() : nullptr;
}

} // namespace

void TuningManager::OnStart() {
    aimComposer_ = ComposerOf(virtualCamera);
    moveComposer_ = ComposerOf(moveCamera);
    performanceComposer_ = ComposerOf(performanceCamera);
}

void TuningManager::Offset(const Ref<CameraComposer>& composer, Vec3 offset) {
    if (!composer) return;
    Tweens::KillAll(composer);
    Tweens::Field(composer, &CameraComposer::trackedObjectOffset, offset, kOffsetTime);
}

void TuningManager::Place(const Ref<VirtualCamera>& camera, Ref<Object> point) {
    if (const Ref<BayCloseUp> close = CloseUpOf(camera)) close->point = point;
}

void TuningManager::OffsetCamera() {
    Offset(aimComposer_, kBesidePanel);
    ChangePosCamera();
}

void TuningManager::ChangePosCamera() {
    Switch(moveCamera, true);
    Switch(virtualCamera, false);
    if (const Ref<CameraTuning> orbit = Linker::instance()->cameraTuning) orbit->ReturnValue();
}

// The close view is put at no point again, so that the next panel without one sees the car beside it.
void TuningManager::ReturnCamera() {
    Offset(aimComposer_, Vec3(0));
    Offset(moveComposer_, Vec3(0));
    Place(moveCamera, nullptr);
    ReturnMainCamera();
}

void TuningManager::ReturnMainCamera() {
    Switch(moveCamera, false);
    Switch(virtualCamera, true);
}

// The brakes are looked at where they are, on a wheel, and the engine and handling at the engine.
void TuningManager::OpenPerformanceCamera() {
    Offset(moveComposer_, kBesidePanel);
    const Ref<BayCloseUp> close = CloseUpOf(moveCamera);
    Place(performanceCamera, close && close->point ? close->point : currentCar->enginePoint);
    Offset(performanceComposer_, kBesideLadder);
    Switch(performanceCamera, true);
    Switch(moveCamera, false);
    Switch(virtualCamera, false);
}

void TuningManager::ClosePerformanceCamera() {
    Offset(performanceComposer_, Vec3(0));
    Switch(performanceCamera, false);
    Switch(moveCamera, false);
    Switch(virtualCamera, true);
}

void TuningManager::PointWheel() { Place(moveCamera, currentCar->wheelPoint); }
void TuningManager::PointEngine() { Place(moveCamera, currentCar->enginePoint); }
