#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"

// The cars that can be bought whole. Saves hold their places in the list, so add new ones at its end.
struct DealerData {
    struct DealerCarInfo {
        TemplatePtr car;
        int id = 0; // of the RootCar that the template builds
        SpritePtr iconCar;
        int price = 0;
    };

    std::vector<DealerCarInfo> data;
};
