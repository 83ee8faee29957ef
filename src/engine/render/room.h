#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "engine/render/frustum.h"

// A promise that a box of the world is closed but for its openings. What lies wholly on the other side of its
// walls from the camera is then drawn only where an opening shows it; and what lies wholly behind the room,
// only where a line of sight could pass in through one opening and out through another.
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

    bool InDoorway(Vec3 eye) const;
    // Whether the eye is on the room's side of the opening's plane, and not just on it.
    bool Inside(const Opening& opening, Vec3 eye) const;
    // What can be seen through an opening from within it: all on its far side of the wall.
    Sight Beyond(const Opening& opening, bool within) const;
    void FindSights(Vec3 eye, const Frustum& frustum, bool within);
    bool InSight(const Bounds& thing, const Frustum& frustum) const;
    // Whether some of the thing is in view through one opening. The first plane of a sight is its wall's.
    static bool Sees(const Sight& sight, const Bounds& thing, const Frustum& frustum);
    // Whether every line from the eye to the thing, which is outside, crosses the room.
    bool Behind(const Bounds& thing, Vec3 eye) const;
    bool SeenThrough(const Bounds& thing, const Frustum& frustum) const;

    std::vector<Sight> sights_, exits_; // exits: the openings on the room's far side from the eye
    std::vector<Bounds> doorways_;      // of the shut doors, which are seen from both sides
};
