#pragma once

#include "game/workshop/dealership/dealer_data.h"
#include "game/workshop/dealership/dealer_data_ui.h"
#include "game/workshop/dealership/showroom.h"

class RootCar;

// Sells whole cars from a turntable, keeps the list of those bought, and puts them on its forecourt.
class Dealership final : public Showroom {
public:
    static constexpr std::string_view kBoughtKey = "BoughtCars";

    DealerData cars;
    std::vector<int> openedCar; // the places in the catalogue of those bought, rising

    Ref<Object> spawnPoint; // the turntable
    Ref<Object> spawnPosParking, teleportPos;
    Ref<Object> currentCar; // on the turntable
    Ref<RootCar> spawnedParkingCar;

    Ref<CanvasGroup> shopPanel, screenDim;
    Ref<Object> conformationPanel, buyBtn, spawnBtn;
    Ref<Label> priceText, panelPriceText;
    std::vector<Ref<DealerDataUi>> dealerDataUi; // in the catalogue's order

    void OpenShop();
    void ExitShop();
    void StatusShopUi(bool status);

    void SpawnCar(bool click);

    void OpenConfPanel();
    void CloseConformationPanel();
    // Without the money, nothing happens.
    void BuyCar();
    // The car that was put there before goes, wherever it is by now.
    void SpawnCarInParking();

    void OnFrame() override;

private:
    void OnStart() override;
    void LoadBought();
    void Select(int index, bool click) override;
    void ShowOffer();
    bool IsBought(int index) const { return std::ranges::binary_search(openedCar, index); }
    const DealerData::DealerCarInfo& Selected() const { return cars.data.at(_index); }

    Quat _startRotSpawn;
};

// Opens the dealership when the player has come to rest in its zone.
class DealerTrigger final : public RestingZone {
    void Arrive() override;
};
