/*
 * Compares the number of fitted parts with the number a car needs, and shows the count or declares
 * the car ready. Both checks run on the DetailSetup event: CheckCar sets the current state and the
 * display, while CheckAllCar writes the lasting record. The saved record gives the state at the
 * start, until the first delayed count replaces it.
 */
#include "game/workshop/cars/car_ready_contol.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/save_file.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr float kFirstCheckDelay = 2; // seconds
constexpr int kConfetti = 90;

int CountInstalled(const std::vector<Ref<CarElement>>& parts) {
    return static_cast<int>(
        std::ranges::count_if(parts, [](Ref<CarElement> part) { return part->installed; }));
}

} // namespace

void Game::CarCanvasDetail::UpdateText(int currentDetal, int maxDetal) {
    // CheckCar shows the text before it calls this, so a full count still ends up hidden.
    if (currentDetal == maxDetal) detailText->object->SetActive(false);
    detailText->SetText(fmt::format("{}/{}", currentDetal, maxDetal));
}

void Game::CarCanvasDetail::OnAfterFrame() {
    const Ref<Camera> camera = Camera::OnScreen();
    if (camera && detailText->Running())
        object->LookAt(object->Position() + Flat(camera->object->Position() - object->Position()));
}

void CarReadyContol::OnInit() {
    rootCar_ = object->Get<RootCar>();
    TuningManager::DetailSetup() += {this, &CarReadyContol::CheckCar};
    TuningManager::DetailSetup() += {this, &CarReadyContol::CheckAllCar};
}

void CarReadyContol::OnStart() {
    rootCar_->carController->engineRunning = false;
    // The two seconds outlast the 0.4 that restored parts wait before they are fitted, so the
    // count includes them.
    CallAfter(kFirstCheckDelay, {this, &CarReadyContol::CheckCar});
    carReady_ = SaveFile::Has(SaveKey());
}

std::string CarReadyContol::SaveKey() const { return fmt::format("CarReady{}", rootCar_->id); }

void CarReadyContol::CheckCar() {
    // Bought parts add to the count but not to the need. With 10 needed, 8 of those and 2 bought
    // ones make 10 of 10.
    const int count = CountInstalled(elementRun) + CountInstalled(buyedDetals),
              needed = static_cast<int>(elementRun.size());
    carReady_ = count == needed;
    rootCar_->SetReadyCarState(carReady_);
    if (carReady_) {
        if (complitedParticle) complitedParticle->Burst(kConfetti);
        CarReady();
        OnCarBecomeReady();
        if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->StartFactoryTutorial();
    } else {
        carCanvasDetail->ShowText();
    }
    carCanvasDetail->UpdateText(count, needed);
}

void CarReadyContol::CheckAllCar() {
    // Bought parts do not count here, so the 8 and 2 above run but are not saved. The menu is left
    // out because it fits parts regardless of progress.
    if (Linker::instance()->menu || CountInstalled(elementRun) != std::ssize(elementRun)) return;
    SaveFile::Save(SaveKey(), true);
    // When CheckCar has already found the car ready, the old value is true and the event is not
    // raised again.
    if (!std::exchange(carReady_, true)) OnCarBecomeReady();
}

void CarReadyContol::CarReady() { rootCar_->carEnterExit->readyCar = true; }
