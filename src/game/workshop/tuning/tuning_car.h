#pragma once

#include "game/workshop/cars/car_element.h"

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
};
