#pragma once

#include "engine/scene/object.h"

class CarConveerConstructor;
namespace Game {
class ParkingPoint;
}

// The slots where a line's finished cars wait to be sold. Which cars stand there is saved.
class ParkingController final : public Component {
public:
    static constexpr int kBaseSlots = 3;

    struct ParkingData {
        Ref<Object> pointTransform;
        Ref<Game::ParkingPoint> point;
        Ref<Object> ParkingVisualObject; // holds `point`, so that showing it opens the slot
    };

    std::vector<ParkingData> parkingData;
    Event<> OnPointFree;

    // By slot
    std::vector<int> cars; // the places in the catalogue
    std::vector<bool> busy;
    std::vector<Ref<CarConveerConstructor>> carsConstructor;

    // Whether it is full.
    bool CheckParking() const { return !FreeSlot(); }
    std::optional<Vec3> GetFreePoint() const;
    int GetFreePointIndex() const { return FreeSlot().value_or(0); }
    Ref<CarConveerConstructor> GetSaleCarForBot() const;

    void AddCar(CarConveerConstructor& car);
    void RemoveCar(const CarConveerConstructor& car);
    void ClearPos(int index) { carsConstructor.at(index) = nullptr; }
    void Save();

    // Opens the next slot; call it before the level is raised.
    void UpgradeParking();
    void UpgradeParkingStarts();
    // Rebuilds the saved cars.
    void InitParking();
    void PointFree() { OnPointFree(); }

private:
    void OnInit() override;
    void OnStart() override;

    std::string Key(std::string_view name) const;
    std::optional<int> FreeSlot() const;
    void MendSavedLists();
};
