#pragma once

#include "game/workshop/cars/car_element.h"

class Vehicle;

enum class TuningLadder { Engine, Input, Brake };
enum class AxleSetting { Camber, Suspension };

// What has been done to one car in the tuning bay and with parts from the shop.
class TuningCar final : public Component {
public:
    // All that fit each slot, of which one is on the car at a time.
    std::vector<Ref<CarElement>> hoods, frontBumpers, rearBumpers;

    // Whether the slot that the part is for is empty.
    bool CheckTuningAvailable(const CarElement& elementCheck) const {
        const auto* slot = elementCheck.rearBumper    ? &rearBumpers
                           : elementCheck.frontBumper ? &frontBumpers
                           : elementCheck.hood        ? &hoods
                                                      : nullptr;
        return !slot || std::ranges::none_of(*slot, [](Ref<CarElement> part) { return part->installed; });
    }

    static constexpr int kLevels = 4; // Stock, Tuned, Race, Pro

    struct Ladder {
        int startPrice = 0; // of level 1
        int level = 0;
        std::vector<int> open{0}; // the levels that are owned, rising

        bool Owns(int wanted) const { return std::ranges::count(open, wanted) > 0; }
    };

    std::array<float, kLevels> percentages{};        // what each level adds to the engine and to the brakes
    float rotationSpeed = 10, maxRotationAngle = 30; // how fast, and how far, steering adds to the car's turn
    int suspensionPrice = 0, repairPrice = 0;

    // From the price of the car.
    void SetPrice(int price);

    const Ladder& LadderOf(TuningLadder kind) const { return ladders_[static_cast<int>(kind)]; }
    // Top speed, handling rate or brake torque: as it is, and as it would be at a level.
    float Figure(TuningLadder kind) const;
    float FigureAt(TuningLadder kind, int level) const;
    // Both save at once: the first equips a level that is owned, the second one that has just been bought.
    void Setup(TuningLadder kind, int newLevel);
    void Upgrade(TuningLadder kind, int newLevel);

    // Values are of the front and of the rear axle.
    Vec2 Committed(AxleSetting setting) const { return committed_[static_cast<int>(setting)]; }
    void Preview(AxleSetting setting, Vec2 values);
    void Revert(AxleSetting setting) { Preview(setting, Committed(setting)); }
    void Save(AxleSetting setting, Vec2 values);

    void RepairCar();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    std::string Key(std::string_view first, std::string_view second) const;
    float Boosted(float stock, int level) const {
        return stock + std::trunc(stock * percentages[level] / 100);
    }
    void LoadLadder(TuningLadder kind);
    void LoadAxles(AxleSetting setting);

    Ref<Vehicle> vehicle_;
    int id_ = 0;
    std::array<Ladder, 3> ladders_;
    std::array<Vec2, 2> committed_;
    float speedStart_ = 0, torqueStart_ = 0, brakeStart_ = 0;
    float currentRotationAngle_ = 0;
};
