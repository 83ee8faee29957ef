#pragma once

#include "content/models/cars/car_style.h"
#include "engine/animation/curve.h"

// The skin of a car's right half, as smooth functions that every panel and lamp is cut from, so that they
// fit.
//
// `along` runs round the car seen from above: on the side it is z, and it goes on round the corners to the
// middle of the nose at End() and of the tail at -End().
class CarSurface {
public:
    CarSurface(const CarShape& shape, Detail detail);

    const CarShape& shape;

    float CornerStart() const { return shape.length / 2 - shape.corner; }
    float CornerEnd() const { return CornerStart() + shape.corner * kPi / 2; }
    // Half the width of the hood and the trunk lid, which is that of the flat of the nose.
    float LidHalfWidth() const { return shape.HalfWidth() - shape.corner; }
    float End() const { return CornerEnd() + LidHalfWidth(); }
    // The places between two others at which the wall needs vertices, with those two.
    std::vector<float> Stations(float from, float to) const;

    // The wall's lower edge, which leaps over the wheels, and its upper edge.
    float Hem(float along) const;
    float Waist(float along) const;

    Vec3 Wall(float along, float y, float proud = 0) const;
    // The level of the hood and trunk. An `x` beyond the wall gives the wall's top.
    Vec3 Deck(float along, float x) const;
    // The cabin's side, from the waist (0) to the roof (1).
    Vec3 Cabin(CarShape::Post post, float rise) const;
    // Up the windscreen (0 to 1), along the roof (to 2) and down the back (to 3); `across` is -1 to 1.
    Vec3 Canopy(float over, float across) const;
    // How far the foot of the windscreen, or of the back, bows out from its ends at that `x`.
    float Bow(float x, bool front) const;

private:
    // Outline and outward direction, in x and z.
    std::pair<Vec2, Vec2> Plan(float along) const;
    Vec3 BoxWall(float along, float y, float proud) const;
    Vec3 BoxCabin(CarShape::Post post, float rise) const;
    float FullBow(bool front) const;
    // Turns the boxy form of the functions above into one that tapers, bows and is crowned.
    Vec3 Swell(Vec3 point) const;

    Curve waist_;
    std::vector<float> stations_;
};
