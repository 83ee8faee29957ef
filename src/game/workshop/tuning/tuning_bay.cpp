#include "game/workshop/tuning/tuning_bay.h"

#include "engine/input/controls.h"
#include "engine/physics/rigid_body.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/controller/input_action_names.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/paint/color_picker.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr float kWalkingPace = 1;                // m/s
constexpr float kParkTime = 0.2f, kDarkTime = 1; // seconds
constexpr float kOrbitRadius = 5.2f, kOrbitRate = 0.14f, kFirstBearing = -40;
constexpr float kLowest = 0.5f, kHighest = 3.5f, kUsualHeight = 2.02f;
constexpr float kAimHeight = 0.3f, kAimAside = 1, kAimRate = 4;
constexpr float kCloseDistance = 2.1f, kCloseHeight = 0.65f, kCloseAside = 0.7f; // m, from the point
constexpr float kCloseAhead = 0.5f; // of the way out that leans forward

// `markerShown` keeps whether the tutorial's marker was up on the way in, for the way out.
void SwitchBay(CameraTuning& camera, bool inBay, bool& markerShown) {
    const Linker& linker = *Linker::instance();
    if (const Ref<Object> marker = linker.pointTutorial) {
        if (inBay) markerShown = marker->ActiveSelf();
        marker->SetActive(!inBay && markerShown);
    }
    InterestPointCounter::Pause(InteresPointsEnum::Tuning, !inBay);
    InterestPointCounter::Pause(InteresPointsEnum::Driving, inBay);
    camera.object->SetActive(inBay);
    linker.currentCar->carController->controlled = !inBay;
    for (const Ref<Object>& each :
         {linker.carCamera->object, linker.uiManager->minimap, linker.uiManager->playPanel})
        each->SetActive(!inBay);
    if (inBay) linker.gameController->HideBanner();
    else linker.gameController->ShowBanner();
}

} // namespace

void TuningManager::EnterTuning() {
    SwitchBay(*tuningCamera, true, markerShown_);
    currentCar->OffSave();
    if (colorPicker) colorPicker->SetMode(ColorPicker::Mode::HueValue);
}

void TuningManager::ExitTuning() {
    Linker::instance()->uiManager->StatusTuningPanel(false);
    tuningTrigger->Exit();
    SwitchBay(*tuningCamera, false, markerShown_);
    currentCar->OnSave();
}

void TuningTrigger::OnTriggerStay(Collider& other) {
    const Linker& linker = *Linker::instance();
    if (entered_ || !linker.playerRoot->inCar || linker.playerRoot->inCarTransfer) return;
    const RootCar& car = *linker.currentCar;
    if (other.object != car.object || !car.tuningCar ||
        glm::length(car.carController->body->Velocity()) >= kWalkingPace)
        return;

    manager->currentCar = car.tuningCar;
    linker.uiManager->StatusTuningPanel(true);
    Place(true);
    CallAfter(kParkTime, {manager, &TuningManager::EnterTuning});
}

void TuningTrigger::Exit() { Place(false); }

void TuningTrigger::Place(bool parked) {
    entered_ = parked;
    object->Get<Collider>()->SetEnabled(!parked);
    triggerView->SetActive(!parked);
    manager->currentCar->object->Get<Vehicle>()->Teleport((parked ? point : exitPoint)->WorldPose());

    const Ref<UiManager> ui = Linker::instance()->uiManager;
    ui->DimmedOn();
    CallAfter(kDarkTime, {ui, &UiManager::DimmedOff});
}

void CameraTuning::ReturnValue() {
    bearing_ = 0;
    height_ = kUsualHeight;
}

void CameraTuning::OnFrame() {
    bearing_ += Controls::Axis(Trekline::AxisNames::LookX) * kOrbitRate;
    height_ = Clamp(height_ - Controls::Axis(Trekline::AxisNames::LookY) * Time::Delta(), clamp ? kLowest : 0,
                    kHighest);
    aside_ = Lerp(aside_, besidePanel ? kAimAside : 0, Approach(kAimRate, Time::Delta()));
    near_ = Lerp(near_, closeUp ? 1.f : 0.f, Approach(kAimRate, Time::Delta()));

    const Pose orbit = Orbit();
    const Pose close = near_ > 0.001f && closeUp ? CloseUp() : orbit;
    object->SetPose(
        {Lerp(orbit.position, close.position, near_), glm::slerp(orbit.rotation, close.rotation, near_)});
}

Pose CameraTuning::Orbit() const {
    const Vec3 outwards = AngleAxis(kFirstBearing + bearing_, kUp) * centre->Forward();
    const Vec3 eye = centre->Position() + outwards * kOrbitRadius + kUp * height_;
    return {eye,
            LookRotation(centre->Position() + kUp * kAimHeight + glm::cross(outwards, kUp) * aside_ - eye)};
}

// From outside the car, away from its middle: a wheel from ahead of its corner, the engine from the front.
Pose CameraTuning::CloseUp() const {
    const Vec3 point = closeUp->Position();
    Vec3 out = point - centre->Position();
    out.y = 0;
    out = glm::length(out) > 0.01f ? glm::normalize(out) : centre->Forward();
    const Vec3 eye =
        point + glm::normalize(out + centre->Forward() * kCloseAhead) * kCloseDistance + kUp * kCloseHeight;
    const Vec3 right = glm::normalize(glm::cross(kUp, point - eye));
    return {eye, LookRotation(point + right * aside_ * kCloseAside - eye)};
}
