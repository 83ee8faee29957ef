/*
 * Lets the player look through the bought cars and drive one out. Opening builds a row for each
 * bought car and shows the first; selecting another replaces the shown car on the spot. Closing
 * destroys the rows and the shown car, unless Drive has let go of it before. The ids in
 * carSpawnedId, which the dealership changes too, decide what can still be brought out.
 */
#include "game/workshop/dealership/garage_controller.h"

#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/coffe_break_service.h"
#include "engine/core/random.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/dealership/dealership.h"

namespace {

Dealership& Dealer() { return *Linker::instance()->dealership; }

void PerhapsShowAd() {
    const Linker& linker = *Linker::instance();
    if (linker.gameController->noAds || CoffeBreakService::IsTeleportInterLocked()) return;
    if (Random().Int(0, 2) == 0 && linker.adsManager) linker.adsManager->ShowInterstitial();
}

} // namespace

bool GarageController::CastCar() {
    carDetectBox->DeleteNull();
    return carDetectBox->Cast();
}

void GarageController::OpenGarage() {
    if (Opened()) return;
    // A car left on the spot would overlap the one to be shown, so the garage does not open until
    // it is gone.
    if (CastCar()) return Linker::instance()->uiManager->ShowErrorMessage("GarageBusy");
    StatusGarageUi(true);
    TakeView({});
    ListCars();
    _index = 0;
    noCarText->SetActive(_spawnedCarUi.empty());
    // Stays off if nothing has been bought, as SpawnCar, which sets it by the car shown, needs a
    // row.
    spawnBtn->SetInteractable(false);
    Select(0, false);
}

void GarageController::ListCars() {
    for (const int index : Dealer().openedCar) {
        const Ref<DealerDataUi> row = addCarUi(index);
        row->index = index;
        // Taken before the row is added, so it is the row's own place. With cars 1 and 4 bought,
        // the rows have spawnedIndex 0 and 1, and index 1 and 4.
        row->spawnedIndex = static_cast<int>(_spawnedCarUi.size());
        row->garage = true;
        row->nameFrame->SetActive(false);
        row->iconCar->sprite = Dealer().cars.data.at(index).iconCar;
        _spawnedCarUi.push_back(row);
    }
}

void GarageController::ExitShop() {
    if (!Opened()) return;
    StatusGarageUi(false);
    ReturnView();
    // The list is emptied as well, so that the next opening numbers its rows from 0 again.
    for (const Ref<DealerDataUi>& row : std::exchange(_spawnedCarUi, {})) row->object->Destroy();
    if (const Ref<RootCar> shown = std::exchange(_currentCar, nullptr)) shown->object->Destroy();
}

void GarageController::StatusGarageUi(bool status) { FadePanel(garagePanel, status); }

void GarageController::Select(int index, bool click) {
    if (!MoveTo(_spawnedCarUi, index)) return;
    SpawnCar(click);
}

void GarageController::SpawnCar(bool click) {
    if (_currentCar) _currentCar->object->DestroyNow(); // or the two would collide for a step
    DealerDataUi& row = *_spawnedCarUi.at(_index);
    _currentCar = Dealer().cars.data.at(row.index).car->InstantiateAt(spawnPos->WorldPose())->Get<RootCar>();
    // Compares RootCar ids, which are not places in the catalogue.
    spawnBtn->SetInteractable(!IsPlaced(_currentCar->id));
    MarkRow(row, click);
    carDetectBox->DeleteNull();
}

void GarageController::Drive() {
    if (!_currentCar || IsPlaced(_currentCar->id)) return;
    // Lets go of the car before ExitShop, which would destroy it otherwise.
    carSpawnedId.push_back(std::exchange(_currentCar, nullptr)->id);
    ExitShop();
}

void GarageController::TeleportCharacter() {
    ExitShop();
    TeleportPlayer(Dealer().teleportPos, &PerhapsShowAd);
}

void GarageSpawnerTrigger::OnTriggerEnter(Collider& other) {
    const Linker& linker = *Linker::instance();
    // Someone at the wheel, or just getting in or out, does not open the garage.
    if (IsPlayer(other) && !linker.playerRoot->inCar && !linker.playerRoot->inCarTransfer)
        linker.garageController->OpenGarage();
}
