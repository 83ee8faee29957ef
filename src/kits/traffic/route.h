#pragma once

#include <vector>

#include "engine/core/maths.h"

// A closed way through points. Distances along it wrap round.
class Route {
public:
    explicit Route(std::vector<Vec3> points);

    float Length() const { return distances_.back(); }
    Vec3 At(float distance) const;

private:
    std::vector<Vec3> points_; // the first again at the end
    std::vector<float> distances_;
};
