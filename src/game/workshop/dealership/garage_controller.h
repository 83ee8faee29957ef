#pragma once

#include "game/core/utilities/overlap_box.h"
#include "game/workshop/dealership/dealer_data_ui.h"
#include "game/workshop/dealership/showroom.h"

class RootCar;

// Lists the bought cars and brings one out. It knows which are out already, until the scene ends.
class GarageController final : public Showroom {
public:
    Ref<Object> spawnPos;
    Ref<OverlapBox> carDetectBox; // over that spot
    Ref<CanvasGroup> garagePanel;
    Ref<Button> spawnBtn;
    Ref<Object> noCarText;
    Callback<Ref<DealerDataUi>(int index)> addCarUi; // a row at the end of the list

    std::vector<int> carSpawnedId; // the RootCar ids of those that are out

    void OpenGarage();
    void ExitShop();
    void StatusGarageUi(bool status);

    void SpawnCar(bool click);
    // Closes, and leaves the shown car standing.
    void Drive();
    // To the dealership.
    void TeleportCharacter();

    bool IsPlaced(int id) const { return std::ranges::count(carSpawnedId, id) > 0; }
    // An id that is not out does nothing.
    void DeleteCar(int carIndex) {
        if (const auto found = std::ranges::find(carSpawnedId, carIndex); found != carSpawnedId.end())
            carSpawnedId.erase(found);
    }
    // Whether something stands on the spot.
    bool CastCar();

private:
    void ListCars();
    void Select(int index, bool click) override;

    std::vector<Ref<DealerDataUi>> _spawnedCarUi;
    Ref<RootCar> _currentCar;
};

// Opens the garage when the player walks into its zone.
class GarageSpawnerTrigger final : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
};
