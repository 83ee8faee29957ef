#pragma once

#include "game/workshop/cars/car_constructor.h"

// Carries what was laid out on one project car over to another.
class ExtensionLinker final : public Component {
public:
    Ref<CarConstructor> firstCar, secondCar;
    std::vector<Ref<Object>> firstElements, secondElements;

    // The first car takes the second's list of ghosts itself, not a copy of it.
    void Transfer() { firstCar->detailsDuplicate = secondCar->detailsDuplicate; }
    void SetupElements() {
        for (std::size_t i = 0; i < firstElements.size(); ++i)
            firstElements[i]->SetLocalPosition(secondElements.at(i)->LocalPosition());
    }
};
