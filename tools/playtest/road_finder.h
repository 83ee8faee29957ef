#pragma once

#include <unordered_map>

#include "engine/physics/physics.h"

// Finds a way that is wide enough for a car, over a grid on flat ground. The navigation mesh would not do: it
// is for people, and hugs every corner.
class RoadFinder {
public:
    explicit RoadFinder(Ref<Object> car) : car_(car) {}

    // From the car to there, a point every metre or so. Empty if there is none.
    std::vector<Vec3> WayTo(Vec3 goal);

private:
    float CostAt(Int2 cell);
    bool Blocked(Int2 cell, float width, bool alsoByBodies);

    Ref<Object> car_;
    std::unordered_map<int, float> fixedCosts_;
    std::vector<Ref<Collider>> found_;
};
