#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"

enum class DetalType { BamperFront, BamperBack, HoodFront };

// The parts that the shop sells for each project car. Saves hold `keySave`, so a row keeps it for good.
struct DataParts {
    struct DataPartsCar {
        int price = 0;
        SpritePtr icon;
        std::string keySave;      // after "BuyDetail"
        std::string keyTranslate; // of its name
        TemplatePtr element;      // the copy on the stand, which links nothing
        DetalType DetalT = DetalType::BamperFront;
    };

    std::vector<DataPartsCar> firstDataParts, secondDataParts; // for the cars with ids 0 and 1

    static constexpr int kCars = 2;

    const std::vector<DataPartsCar>& Of(int car) const { return car == 0 ? firstDataParts : secondDataParts; }
    std::vector<DataPartsCar>& Of(int car) { return car == 0 ? firstDataParts : secondDataParts; }
    static std::string PurchaseKey(std::string_view keySave) { return fmt::format("BuyDetail{}", keySave); }
};
