#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"

// The cars that one line can build, by its car level.
struct ConveerData {
    struct CarData {
        Vec3 offsetCar;  // from the chassis
        TemplatePtr car; // with a CarConveerConstructor on its root
        int price = 0;
        SpritePtr iconCar;
    };

    std::vector<CarData> carData;

    // Prices every row after the first at 1.3 times the one before.
    void SetupPrice();
};

// `price` times `factor`, to the nearest five.
inline float RaisedPrice(float price, float factor) { return 5 * Round(price * factor / 5); }

inline void ConveerData::SetupPrice() {
    for (std::size_t row = 1; row < carData.size(); ++row)
        carData[row].price = static_cast<int>(RaisedPrice(static_cast<float>(carData[row - 1].price), 1.3f));
}
