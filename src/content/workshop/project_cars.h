#pragma once

#include "content/models/cars/car_model.h"
#include "content/models/palette.h"

// The two cars that are built by hand, by id.
struct ProjectLook {
    CarStyle style;
    Color paint;
};
inline constexpr ProjectLook kProjects[] = {{CarStyle::Hatchback, Palette::kRed},
                                            {CarStyle::Sedan, Palette::kBlue}};

// A part that the parts shop sells for one of them: a row of assets/economy/parts_shop.json.
struct PartOffer {
    CarPart part = CarPart::Hood;
    PartVariant variant = PartVariant::Sport;
    int price = 0;

    // Of its name's translation, and in its save key as a fitted part.
    std::string Key() const;
    // In its save key as a bought one. The car's id is in it, since both cars have the same parts.
    std::string KeySave(int car) const;
};

// In the shop's order. Saves hold their keys, so new ones go anywhere, but old ones keep their names.
std::vector<PartOffer> PartOffers(int car);
