/*
 * Runs the shop from opening to purchase and delivery. Selecting a row refreshes the offer and
 * replaces the car on the turntable; buying adds its catalogue place to the saved list, which the
 * garage reads as well. Delivery puts the car on the forecourt, enters its id in the garage's list
 * of cars that are out, closes the shop and moves the player there.
 */
#include "game/workshop/dealership/dealership.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/input/controls.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/save_file.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/dealership/garage_controller.h"

namespace {

constexpr float kDegreesPerPad = -0.14f;

std::string PriceOf(const DealerData::DealerCarInfo& car) {
    return Device::Culture().Grouped(car.price) + "$";
}
GarageController& Garage() { return *Linker::instance()->garageController; }

} // namespace

void Dealership::OnStart() {
    // OpenShop returns to this rotation, since OnFrame leaves the table turned.
    _startRotSpawn = spawnPoint->Rotation();
    LoadBought();
    for (int i = 0; i < std::ssize(dealerDataUi); ++i) {
        dealerDataUi[i]->priceText->SetText(PriceOf(cars.data.at(i)));
        dealerDataUi[i]->iconCar->sprite = cars.data[i].iconCar;
    }
    for (const int index : openedCar) dealerDataUi.at(index)->Bought();
}

void Dealership::LoadBought() {
    // The set sorts and drops duplicates, as IsBought's binary search needs a rising list. A save
    // of {4, 1, 4, -2} gives {1, 4} and one warning.
    std::set<int> known;
    for (const int index : SaveFile::Load(kBoughtKey, std::vector<int>())) {
        if (index >= 0 && index < std::ssize(cars.data)) known.insert(index);
        else Log::Warning("The save names car {}, which the dealership does not have.", index);
    }
    openedCar.assign(known.begin(), known.end());
}

void Dealership::OpenShop() {
    if (Opened()) return;
    InterestPointCounter::Pause(InteresPointsEnum::DealerShip, false);
    spawnPoint->SetRotation(_startRotSpawn);
    ShowOffer();
    // The car appears once the camera has cut over. Leaving before that stops the wait, so no car
    // is left in a closed shop.
    TakeView([this] {
        StatusShopUi(true);
        SpawnCar(false);
    });
}

void Dealership::ExitShop() {
    if (!Opened()) return;
    if (currentCar) currentCar->Destroy();
    CloseConformationPanel();
    StatusShopUi(false);
    InterestPointCounter::Pause(InteresPointsEnum::DealerShip, true);
    ReturnView();
}

void Dealership::StatusShopUi(bool status) { FadePanel(shopPanel, status); }

void Dealership::OnFrame() {
    // A reading of 100 turns the table by -14 degrees in that frame.
    if (const float pad = Opened() ? Controls::Axis("WW") : 0; pad != 0)
        spawnPoint->SetLocalRotation(AngleAxis(pad * kDegreesPerPad, kUp) * spawnPoint->LocalRotation());
}

void Dealership::Select(int index, bool click) {
    if (!MoveTo(dealerDataUi, index)) return;
    ShowOffer();
    SpawnCar(click);
}

void Dealership::ShowOffer() {
    for (const Ref<Label>& text : {priceText, panelPriceText}) text->SetText(PriceOf(Selected()));
    buyBtn->SetActive(!IsBought(_index));
    // A car that is already out, here or from the garage, cannot be brought out again.
    spawnBtn->SetActive(IsBought(_index) && !Garage().IsPlaced(Selected().id));
}

void Dealership::SpawnCar(bool click) {
    if (currentCar) currentCar->Destroy();
    currentCar = Selected().car->Instantiate(spawnPoint, [](Object& car) {
        car.Get<RigidBody>()->SetKinematic(true); // so that it turns with the table
        car.Get<RigidBody>()->interpolate = false;
    });
    MarkRow(*dealerDataUi.at(_index), click);
}

void Dealership::OpenConfPanel() { ShowConfirmation(screenDim, conformationPanel); }
void Dealership::CloseConformationPanel() { HideConfirmation(screenDim, conformationPanel); }

void Dealership::BuyCar() {
    GameController& game = *Linker::instance()->gameController;
    // Asked again here, so that a second press cannot charge for the same car twice.
    if (game.money < Selected().price || IsBought(_index)) return;
    // Inserted in order to keep the list rising: buying 2 with {1, 4} gives {1, 2, 4}.
    openedCar.insert(std::ranges::upper_bound(openedCar, _index), _index);
    game.RemoveMoney(Selected().price, Selected().car->name, "Car");
    SaveFile::Save(kBoughtKey, openedCar);
    dealerDataUi.at(_index)->Bought();
    ShowOffer();
    CloseConformationPanel();
}

void Dealership::SpawnCarInParking() {
    if (spawnedParkingCar) {
        // Taking the id off the list lets the garage offer that car again.
        Garage().DeleteCar(spawnedParkingCar->id);
        // Gone at once, so that the old car does not stand in the new one's place.
        spawnedParkingCar->object->DestroyNow();
    }
    spawnedParkingCar = Selected().car->InstantiateAt(spawnPosParking->WorldPose())->Get<RootCar>();
    Garage().carSpawnedId.push_back(spawnedParkingCar->id);
    // Closing dims the screen, and the teleport waits for the dark before it moves the player.
    ExitShop();
    TeleportPlayer(teleportPos, {});
}

void DealerTrigger::Arrive() { Linker::instance()->dealership->OpenShop(); }
