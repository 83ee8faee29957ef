/*
 * Turns the sideways sliding of the driven car into a score, a rising multiplier and, in Normal
 * mode, money. Each frame WatchCar measures the slide and starts or ends the drift, and OnFrame
 * then books the finished drift, drains the delay gauge or adds to the score. A drift outlives
 * short breaks in the slide, because its end is a countdown that renewed sliding cancels. Two
 * further routines step the multiplier and check what lies under the car. BookDrift runs on every
 * frame without a drift, so its work has to be harmless when repeated.
 */
#include "game/player/driving/drift_manager.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr float kLeastSlip = 0.25f, kLeastSpeed = 15;
constexpr float kPointsPerPayment = 100;
constexpr int kPayment = 15;
constexpr float kHighestFactor = 10;
constexpr float kRoadCheckPeriod = 0.1f, kRoadCheckReach = 100;

} // namespace

// Pays 15 for each 100 points, rounded to the nearest hundred, and nothing below the first full
// hundred: 99 gives 0, 140 gives 15 and 260 gives 45.
int DriftManager::Reward(float result) {
    return result >= kPointsPerPayment ? kPayment * RoundToInt(result / kPointsPerPayment) : 0;
}

void DriftManager::OnStart() {
    if (roadDetection) StartRoutine(RayscastUpdate());
    delaySliderImage->object->SetActive(Delayed());
}

// Runs on each sliding frame. Stopping the countdown is what joins slides less than `driftTime`
// apart into one drift.
void DriftManager::StartDrfit() {
    delayedStop_.Stop();
    isRunningDrift_ = false;
    isDrifting = true;
}

// Runs on each frame without a slide, so the flag lets only the first of them start the countdown.
// Without it every frame would start another.
void DriftManager::StopDrift() {
    if (isDrifting && !std::exchange(isRunningDrift_, true)) delayedStop_ = StartRoutine(StopDriftNow());
}

Routine DriftManager::StopDriftNow() {
    co_await Seconds(driftTime);
    if (!isDriftingTemp) isDrifting = false;
    isRunningDrift_ = false;
}

void DriftManager::OnFrame() {
    // The score grows by the frame, and would go on growing behind an ad.
    if (Time::Delta() == 0) return;
    // Goes first, since the choice below depends on the `isDrifting` and `speed` that it sets.
    WatchCar();
    if (!isDrifting) BookDrift();
    else if (Delayed() && !canDrift_) DrainGauge();
    else Score();
}

void DriftManager::WatchCar() {
    const Ref<Vehicle> car = VehicleSettings::Get().playerVehicle;
    const bool driven = car && car->controlled;
    // The collision listener is hooked up only when the car changes. `driven_` keeps the last car
    // after the player has left it, and GetOrAdd reuses the listener when he comes back to it.
    if (driven && std::exchange(driven_, car) != car) car->object->GetOrAdd<DriftCollision>()->manager = this;

    // Taken before `sliding_` is measured anew, so it holds the previous frame's answer.
    isDriftingTemp = sliding_;
    speed = driven ? car->Speed() : 0;
    sliding_ = driven && car->RearSidewaysSlip() > kLeastSlip && speed > kLeastSpeed;
    sliding_ ? StartDrfit() : StopDrift();
}

void DriftManager::Score() {
    // During the countdown the drift still shows, but a frame without sliding adds nothing. At 80
    // km/h a sliding frame adds 0.8.
    if (isDriftingTemp && (!roadDetection || isOnRoad_)) driftScore += speed / 100;
    if (!driftScoreMenu->ActiveSelf()) {
        driftScoreMenu->SetActive(true);
        multiplier_ = StartRoutine(DriftFactor());
    }
    driftScoreText->SetText(std::to_string(static_cast<int>(driftScore)));
    // Marks that there is a score for BookDrift to take once the drift is over.
    saved_ = false;
}

// Stands in for Score until the gauge is empty. With the default `driftDelaySpeed` of 10, a full
// gauge lasts one second at 50 km/h and half a second at 100 km/h.
void DriftManager::DrainGauge() {
    delaySliderImage->object->SetActive(true);
    delaySliderImage->SetFillAmount(delaySliderImage->FillAmount() -
                                    0.2f * Time::Delta() * driftDelaySpeed * (speed / 100));
    canDrift_ = delaySliderImage->FillAmount() == 0;
}

// Clears both flags, because WatchCar copies `sliding_` into `isDriftingTemp` on the next frame,
// and StopDriftNow ends the drift only while the latter is false.
void DriftManager::EndDrift() {
    sliding_ = isDriftingTemp = false;
    StopDrift();
}

void DriftManager::BookDrift() {
    // Every new drift in a delayed mode has to empty a full gauge again.
    if (Delayed()) {
        canDrift_ = false;
        delaySliderImage->SetFillAmount(1);
        delaySliderImage->object->SetActive(false);
    }
    // Books once per drift, as `saved_` stays true until Score runs again. A score of 130 at a
    // multiplier of 2 gives a result of 260: Normal pays 45 for it, and the total grows by 260 in
    // every mode.
    if (!std::exchange(saved_, true)) {
        const float result = std::exchange(driftScore, 0) * driftFactor;
        if (driftMode == DriftMode::Normal && Reward(result) > 0)
            Linker::instance()->gameController->AddMoneyFly(Reward(result));
        totalDriftScore += result;
        totalDriftScoreText->SetText(
            totalDriftScore < 1 ? "" : Device::Culture().Grouped(static_cast<std::int64_t>(totalDriftScore)));
    }
    // Must stay below the booking, which still needs the multiplier that is reset here.
    if (driftScoreMenu->ActiveSelf()) {
        driftScoreMenu->SetActive(false);
        multiplier_.Stop();
        driftFactor = 1;
    }
}

// Started by Score with the menu and stopped by BookDrift. It shows x1 at once, then adds one
// after each `driftFactorDelay`, up to 10.
Routine DriftManager::DriftFactor() {
    while (true) {
        driftFactorText->SetText("x" + Device::Culture().General(driftFactor));
        co_await Seconds(driftFactorDelay);
        driftFactor = std::min(driftFactor + 1, kHighestFactor);
    }
}

Routine DriftManager::RayscastUpdate() {
    while (true) {
        // Waits for a car to be driven if no spot is set. When the ray hits nothing, the last
        // answer stands.
        if (raycastSpot || driven_) {
            const Ray down = raycastSpot ? Ray{raycastSpot->Position(), -raycastSpot->Up()}
                                         : Ray{driven_->body->WorldCenterOfMass(), -driven_->object->Up()};
            if (const auto hit = Physics::Raycast(down, kRoadCheckReach))
                isOnRoad_ = hit->collider->object->tag == roadTag;
        }
        co_await Seconds(kRoadCheckPeriod);
    }
}

void DriftCollision::OnCollisionEnter(const Collision& collision) {
    if (manager && collision.other->object->tag == cornerTag) manager->driftScore = 0;
}
