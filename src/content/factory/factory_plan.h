#pragma once

#include "content/models/cars/car_style.h"
#include "engine/core/json.h"

// The factory's figures: assets/factory/factory.json.
struct FactoryPlan {
    struct Car {
        CarStyle style;
        Color paint;
    };

    struct Line {
        int price;         // of the line itself; 0 for one that is there from the start
        int firstCarPrice; // each further model sells for 1.3 times the last
        float upgradeFactor;
        std::vector<Car> cars;
    };

    struct Upgrades {
        float car, bot, parking, storage, income;
    };

    std::vector<Line> lines;
    Upgrades firstUpgrades; // times a line's factor
    int upgradePercent;
    int stockCapacity; // of each kind, before any upgrade
    int loaderPrice, sellerPrice, chargePrice;
};

void FromJson(const Json& json, FactoryPlan& plan);
