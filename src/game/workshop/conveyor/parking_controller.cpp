/*
 * Tracks which slot holds which car in three lists that share the slot as index: the model,
 * whether it is taken, and the car object. They are loaded and mended in OnInit, and the car
 * objects are rebuilt a second after the start. From then on AddCar and RemoveCar change the lists
 * together and save the first two. A slot that becomes free is passed on through OnPointFree.
 */
#include "game/workshop/conveyor/parking_controller.h"

#include "engine/storage/save_file.h"
#include "game/player/driving/slot_triggers.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"

namespace {
constexpr float kRebuildDelay = 1; // seconds
}

// The upgrade's id ends the key, so that several lines can save side by side: with id 2, the
// models are under "CarIndex2".
std::string ParkingController::Key(std::string_view name) const {
    return fmt::format("{}{}", name, object->Get<ConveyorUpgrade>()->id);
}

void ParkingController::OnInit() {
    const std::size_t slots = parkingData.size();
    carsConstructor.resize(slots);
    cars = SaveFile::Load(Key("CarIndex"), std::vector<int>(slots));
    busy = SaveFile::Load(Key("CarBusy"), std::vector<bool>(slots));
    MendSavedLists();
    for (const ParkingData& slot : parkingData)
        slot.point->OnPointFree += {this, &ParkingController::PointFree};
}

// Fits the saved lists to the present number of slots and models. A car beyond the last slot moves
// to the first empty one, or is dropped if there is none. With 3 slots, busy {1,0,1,1} and cars
// {4,0,2,5}, the car in slot 3 moves to slot 1, which gives {1,1,1} and {4,5,2}.
void ParkingController::MendSavedLists() {
    const std::size_t slots = parkingData.size();
    const int lastModel = static_cast<int>(object->Get<ConveyorController>()->conveerData.carData.size()) - 1;
    // A copy from before the mending, to tell below whether anything changed.
    const std::pair saved(cars, busy);

    cars.resize(std::max(slots, busy.size()));
    busy.resize(cars.size());
    for (std::size_t beyond = slots; beyond < busy.size(); ++beyond) {
        const std::size_t empty = std::ranges::find(busy, false) - busy.begin();
        if (!busy[beyond] || empty >= slots) continue;
        busy[empty] = true;
        cars[empty] = cars[beyond];
    }
    cars.resize(slots);
    busy.resize(slots);
    for (int& model : cars) model = std::clamp(model, 0, lastModel);
    if (saved != std::pair(cars, busy))
        Log::Warning("The saved {} and {} do not fit the parking, and were mended.", Key("CarIndex"),
                     Key("CarBusy"));
}

void ParkingController::OnStart() { CallAfter(kRebuildDelay, {this, &ParkingController::InitParking}); }

void ParkingController::InitParking() {
    ConveyorController& line = *object->Get<ConveyorController>();
    for (int slot = 0; slot < std::ssize(busy); ++slot) {
        // A car parked during the delay already fills its slot, and must not get a second one on
        // top.
        if (!busy[slot] || carsConstructor[slot]) continue;
        const Vec3 place = parkingData[slot].pointTransform->Position();
        carsConstructor[slot] = line.MakeCar(cars[slot], {place, {}});
        carsConstructor[slot]->OnAllElements();
        line.Park(*carsConstructor[slot], slot, place);
    }
}

// The trigger hears of a car a step late, and of a saved one a second late.
std::optional<int> ParkingController::FreeSlot() const {
    for (int slot = 0; slot < std::ssize(parkingData); ++slot) {
        const Game::ParkingPoint& point = *parkingData[slot].point;
        // A slot counts as free when it has been opened, its trigger sees no car and the list has
        // none either.
        if (point.object->Active() && point.IsFree() && !busy[slot]) return slot;
    }
    return std::nullopt;
}

// Asks the same search as GetFreePointIndex, so the two agree while nothing changes in between.
// The index falls back to 0 when the parking is full, but this is empty then.
std::optional<Vec3> ParkingController::GetFreePoint() const {
    const std::optional<int> slot = FreeSlot();
    return slot ? std::optional(parkingData[*slot].pointTransform->Position()) : std::nullopt;
}

Ref<CarConveerConstructor> ParkingController::GetSaleCarForBot() const {
    const auto found = std::ranges::find_if(
        carsConstructor, [](Ref<CarConveerConstructor> car) { return car && car->readySell; });
    return found == carsConstructor.end() ? nullptr : *found;
}

void ParkingController::AddCar(CarConveerConstructor& car) {
    // Needs the car's parkingIndex to be set already. The checked access comes first, so a bad
    // index throws before any list has changed.
    cars.at(car.parkingIndex) = car.carIndex;
    busy[car.parkingIndex] = true;
    carsConstructor[car.parkingIndex] = car;
    Save();
}

void ParkingController::RemoveCar(const CarConveerConstructor& car) {
    ClearPos(car.parkingIndex);
    // 0 is also a real model, so it is the busy flag that tells an empty slot.
    cars[car.parkingIndex] = 0;
    busy[car.parkingIndex] = false;
    Save();
}

void ParkingController::Save() {
    Json::List flags;
    for (const bool taken : busy) flags.emplace_back(taken);
    SaveFile::Save(Key("CarIndex"), cars);
    SaveFile::Save(Key("CarBusy"), std::move(flags));
}

void ParkingController::UpgradeParking() {
    // Slots count from 0, so the old level points at the next one: at level 0 this shows slot 3,
    // the fourth.
    parkingData.at(kBaseSlots + object->Get<ConveyorUpgrade>()->levelParking)
        .ParkingVisualObject->SetActive(true);
    PointFree();
}

void ParkingController::UpgradeParkingStarts() {
    for (int slot = 0; slot < kBaseSlots + object->Get<ConveyorUpgrade>()->levelParking; ++slot)
        parkingData.at(slot).ParkingVisualObject->SetActive(true);
}
