#pragma once

#include "gallery/studio.h"

struct ContactSheet {
    std::string name;
    Int2 pictureSize;
    int columns;
    std::function<void(Studio&)> shoot;
};

std::vector<ContactSheet> ModelSheets();
// They also print what each view costs to draw.
std::vector<ContactSheet> PlaceSheets();
