#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "engine/render/frustum.h"

// A promise that a box of the world is closed but for its openings. What lies wholly on the other side of its
// walls from the camera is then drawn only where an opening shows it.
class Room final : public Enrolled<Room> {
public:
    struct Opening {
        std::array<Vec3, 4> corners; // in the world, in order
        Ref<Object> door;
        Mat4 doorWhenShut;
    };

    Bounds bounds;           // in the world, with the walls
    float wallThickness = 0; // What reaches no further in than this still counts as outside.
    std::vector<Opening> openings;

    // Nothing is seen through the opening nearest to `door` while that stands as it does now.
    void ShutWith(Ref<Object> door);
    // Hidden items go on casting their shadows.
    void Hide(std::span<DrawItem> items, Vec3 eye, const Frustum& frustum);

private:
    // What can be seen through one opening: the planes that close it in, facing inwards.
    using Sight = std::array<Vec4, 5>;

    bool FindSights(Vec3 eye, const Frustum& frustum);
    bool InSight(const Bounds& thing) const;

    std::vector<Sight> sights_;
    std::vector<Bounds> doorways_; // of the shut doors, which are seen from both sides
};
