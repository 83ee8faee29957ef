/*
 * Two hints for the driver: one appears when the car stays put under throttle, the other points at
 * the enter button until the first ride. The first is driven by SetCar and two timers, the second
 * by a stored key.
 */
#include "game/player/driving/driving_hints.h"

#include "engine/storage/prefs.h"
#include "engine/ui/control.h"
#include "game/core/linker.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/vehicle.h"

namespace {
constexpr float kLeastThrottle = 0.1f;
}

void CarStuckDetector::SetCar(Ref<RootCar> car) {
    tpHint->SetActive(false);
    stuckTimer_ = 0;
    // Starts with the cooldown already over, so that nothing holds the hint up for a new car.
    cooldownTimer_ = hideCooldown;
    currentCar_ = car;
}

void CarStuckDetector::OnFrame() {
    if (!currentCar_) return;
    const Vehicle& vehicle = *currentCar_->carController;
    if (std::abs(vehicle.ThrottleInput()) > kLeastThrottle &&
        glm::length(vehicle.body->Velocity()) < minSpeed) {
        stuckTimer_ += Time::Delta();
        if (stuckTimer_ < stuckCheckTime) return;
        // The hint then stays until the car has spent `hideCooldown` unstuck. Stuck frames do not
        // advance that timer, and each further full `stuckCheckTime` sets it back to zero.
        stuckTimer_ = cooldownTimer_ = 0;
        tpHint->SetActive(true);
        return;
    }
    stuckTimer_ = 0;
    if (cooldownTimer_ >= hideCooldown) tpHint->SetActive(false);
    else cooldownTimer_ += Time::Delta();
}

void Game::CarEnterTutorial::OnStart() {
    // If the key is already there, Complete just hides the pointer and removes the component.
    if (Prefs::Has(ENTER_CAR_TUTORIAL_KEY)) return Complete();
    hinter->SetActive(true);
    object->Get<Button>()->clicked += {this, [this] { hinter->SetActive(false); }};
    Linker::instance()->playerRoot->playerEnterExit->OnEnterCar += {this, &CarEnterTutorial::Complete};
}

void Game::CarEnterTutorial::Complete() {
    hinter->SetActive(false);
    Prefs::SetInt(ENTER_CAR_TUTORIAL_KEY, 1);
    Destroy();
}
