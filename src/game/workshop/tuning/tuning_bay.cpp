/*
 * Takes a slowly driven car into the tuning bay, hands the game over from driving to tuning and
 * back, and places the bay's cameras. TuningTrigger notices the car, moves it to the stand and,
 * 0.2 seconds later, has TuningManager enter tuning; leaving goes through ExitTuning, which calls
 * back into the trigger. The manager's current car must be set before either step, as both work on
 * it. CameraTuning computes the circling view, which BayCloseUp borrows when it has no point to
 * look at.
 */
#include "game/workshop/tuning/tuning_bay.h"

#include "engine/input/controls.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/filled_in.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/controller/input_action_names.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_composer.h"
#include "kits/cameras/virtual_camera.h"
#include "kits/paint/color_picker.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr float kWalkingPace = 1;                // m/s
constexpr float kParkTime = 0.2f, kDarkTime = 1; // seconds
constexpr float kOrbitRadius = 6.8f, kOrbitRate = 0.14f, kFirstBearing = -40;
constexpr float kLowest = 0.5f, kHighest = 3.5f, kUsualHeight = 2.02f;
constexpr float kCloseHeight = 0.65f; // m, above the point
constexpr float kCloseAhead = 0.5f;   // of the way out that leans forward

// `markerShown` keeps whether the tutorial's marker was up on the way in, for the way out.
void SwitchBay(bool inBay, bool& markerShown) {
    const Linker& linker = *Linker::instance();
    if (const Ref<Object> marker = linker.pointTutorial) {
        // Read before the next line hides the marker; on the way out it would read as hidden
        // whatever it had been.
        if (inBay) markerShown = marker->ActiveSelf();
        marker->SetActive(!inBay && markerShown);
    }
    InterestPointCounter::Pause(InteresPointsEnum::Tuning, !inBay);
    InterestPointCounter::Pause(InteresPointsEnum::Driving, inBay);
    // This also stops the extra turning that TuningCar adds in its physics step.
    linker.currentCar->carController->controlled = !inBay;
    for (const Ref<Object>& each :
         {linker.carCamera->object, linker.uiManager->minimap, linker.uiManager->playPanel})
        each->SetActive(!inBay);
    if (inBay) linker.gameController->HideBanner();
    else linker.gameController->ShowBanner();
}

} // namespace

void TuningManager::EnterTuning() {
    ShowView(BayView::Aim);
    SwitchBay(true, markerShown_);
    currentCar->OffSave();
    if (colorPicker) colorPicker->SetMode(ColorPicker::Mode::HueValue);
}

void TuningManager::ExitTuning() {
    Linker::instance()->uiManager->StatusTuningPanel(false);
    // The car is moved to the exit before SwitchBay gives control back, so it cannot be driven off
    // the stand.
    tuningTrigger->Exit();
    SwitchBay(false, markerShown_);
    // The driving camera is already on again by now, so turning the bay's camera off does not
    // leave the screen without a view.
    ShowView(BayView::None);
    currentCar->OnSave();
}

void TuningTrigger::OnTriggerStay(Collider& other) {
    const Linker& linker = *Linker::instance();
    // The flag keeps a car from being parked a second time while the first parking is still under
    // way.
    if (entered_ || !linker.playerRoot->inCar || linker.playerRoot->inCarTransfer) return;
    const RootCar& car = *linker.currentCar;
    // Speed is tested while the car stays in the zone: at 3 m/s it is passed over, and once it has
    // slowed to 0.9 m/s it is taken.
    if (other.object != car.object || !car.tuningCar ||
        glm::length(car.carController->body->Velocity()) >= kWalkingPace)
        return;

    // The fixed view hides the jump onto the stand, which the driving camera would follow.
    manager->ShowView(BayView::Transfer);
    manager->currentCar = car.tuningCar;
    linker.uiManager->StatusTuningPanel(true);
    Place(true);
    CallAfter(kParkTime, {this, &TuningTrigger::Parked});
}

// Until the bay takes the car over, its driver can still turn it.
void TuningTrigger::Parked() {
    manager->EnterTuning();
    const Ref<Vehicle> car = manager->currentCar->object->Get<Vehicle>();
    // Only the heading is taken from the stand; the position stays where the car is after the
    // wait.
    car->Teleport({car->object->Position(), point->Rotation()});
}

void TuningTrigger::Exit() { Place(false); }

// The exit point has to lie clear of the zone. Exit arms the zone again, and a car set down in it
// at rest would meet the conditions for parking.
void TuningTrigger::Place(bool parked) {
    entered_ = parked;
    object->Get<Collider>()->SetEnabled(!parked);
    triggerView->SetActive(!parked);
    manager->currentCar->object->Get<Vehicle>()->Teleport((parked ? point : exitPoint)->WorldPose());

    const Ref<UiManager> ui = Linker::instance()->uiManager;
    ui->DimmedOn();
    // The dark lasts 1 second, so the turn that Parked makes after 0.2 seconds falls within it.
    CallAfter(kDarkTime, {ui, &UiManager::DimmedOff});
}

void CameraTuning::ReturnValue() {
    bearing_ = 0;
    height_ = kUsualHeight;
}

void CameraTuning::OnFrame() {
    bearing_ += Controls::Axis(Trekline::AxisNames::LookX) * kOrbitRate;
    // Looking up lowers the eye: from 2.02, an axis value of 1 held for half a second gives 1.52.
    // The lower limit is 0.5, or 0 with the clamp off.
    height_ = Clamp(height_ - Controls::Axis(Trekline::AxisNames::LookY) * Time::Delta(), clamp ? kLowest : 0,
                    kHighest);
    object->SetPosition(Eye());
}

// Worked out afresh from the bearing and height, so BayCloseUp can ask for it while the circling
// view is switched off.
Vec3 CameraTuning::Eye() const {
    const Vec3 outwards = AngleAxis(kFirstBearing + bearing_, kUp) * centre->Forward();
    return centre->Position() + outwards * kOrbitRadius + kUp * height_;
}

void BayCloseUp::OnStart() {
    // Checked on its own first, because the lines below reach through the orbit.
    RequireFilledIn(*this, "BayCloseUp", {{"orbit", bool(orbit)}});
    composer_ = object->Get<CameraComposer>();
    orbitComposer_ = orbit->object->Get<CameraComposer>();
    RequireFilledIn(*this, "BayCloseUp",
                    {{"composer on its own view", bool(composer_)},
                     {"composer beside its orbit", bool(orbitComposer_)},
                     {"centre of its orbit", bool(orbit->centre)}});
}

// From outside the car, away from its middle: a wheel from ahead of its corner, the engine from the front.
void BayCloseUp::OnFrame() {
    // Passed on even when null, so that the composer lets go of the last point before the pose is
    // set by hand.
    composer_->tracked = point;
    if (!point) {
        const Vec3 eye = orbit->Eye();
        object->SetPose({eye, orbitComposer_->AimFrom(eye)});
        return;
    }
    const Object& centre = *orbit->centre;
    Vec3 out = point->Position() - centre.Position();
    out.y = 0;
    // A point straight above or below the centre has no direction once flattened, and normalising
    // it would divide by zero.
    out = glm::length(out) > 0.01f ? glm::normalize(out) : centre.Forward();
    // With forward along z, a front wheel at (0.6, 0, 0.8) leans to (0.6, 0, 1.3). Normalised and
    // taken 2.1 m out, that is about (0.88, 0, 1.91), then 0.65 m up. The lean is half as long as
    // the outward direction, so the two cannot cancel out.
    object->SetPosition(point->Position() + glm::normalize(out + centre.Forward() * kCloseAhead) * distance +
                        kUp * kCloseHeight);
}
