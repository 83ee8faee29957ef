#include "engine/render/room.h"

namespace {

constexpr float kSunkIn = 0.2f;    // m, that a thing in the room may reach under its floor
constexpr float kThreshold = 0.6f; // m from an opening, within which a camera is on neither side
constexpr float kStepIn = 0.05f;   // m past an opening's plane, from where the opening frames the view

Bounds Grown(const Bounds& bounds, Vec3 by) { return {bounds.min - by, bounds.max + by}; }

Bounds GapOf(const Room::Opening& opening) {
    Bounds gap;
    for (const Vec3& corner : opening.corners) gap.Add(corner);
    return gap;
}

bool IsShut(const Room::Opening& opening) {
    return opening.door && opening.door->Active() && opening.door->WorldMatrix() == opening.doorWhenShut;
}

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c, Vec3 inFront) {
    Vec3 normal = glm::cross(b - a, c - a);
    normal *= Sign(glm::dot(normal, inFront - a));
    return {normal, -glm::dot(normal, a)};
}

bool Reaches(const Bounds& bounds, Vec4 plane) {
    const Vec3 furthest = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
    return glm::dot(Vec4(furthest, 1), plane) >= 0;
}

// Whether the segment from `from` to `to` meets the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float run = to[axis] - from[axis];
        if (std::abs(run) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - from[axis]) / run, b = (box.max[axis] - from[axis]) / run;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

// The part of the box on the inner side of a plane that stands square to an axis; any other plane leaves it
// whole. A large box that reaches through a wall is often out of view on that side of it.
Bounds ClippedBy(Bounds box, Vec4 plane) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(plane[axis]) < 0.999f * glm::length(Vec3(plane))) continue;
        const float at = -plane.w / plane[axis];
        if (plane[axis] > 0) box.min[axis] = std::max(box.min[axis], at);
        else box.max[axis] = std::min(box.max[axis], at);
    }
    return box;
}

bool ShowsThroughWalls(const DrawItem& item) {
    return item.backdrop ||
           std::ranges::any_of(item.materials, [](const MaterialPtr& m) { return m->onTop; });
}

} // namespace

void Room::ShutWith(Ref<Object> door) {
    const auto nearest = std::ranges::min_element(openings, {}, [&](const Opening& opening) {
        return glm::distance(GapOf(opening).Center(), door->Position());
    });
    if (nearest != openings.end()) *nearest = {nearest->corners, door, door->WorldMatrix()};
}

void Room::Hide(std::span<DrawItem> items, Vec3 eye, const Frustum& frustum) {
    const Bounds air = Grown(bounds, {-wallThickness, 0, -wallThickness});
    const Bounds whole{bounds.min - kUp * kSunkIn, bounds.max};
    // In a doorway, the camera sees all that lies on the far side of that wall, and the rest of the world
    // only through the room.
    const bool within = air.Contains(eye) || InDoorway(eye);
    if (!within && whole.Contains(eye)) return;
    FindSights(eye, frustum, within);

    for (DrawItem& item : items) {
        if (!item.visible || ShowsThroughWalls(item)) continue;
        const Bounds& thing = item.bounds;
        if (within) {
            if (!air.Intersects(thing) && !InSight(thing, frustum)) item.visible = false;
        } else if (whole.Contains(thing.min) && whole.Contains(thing.max)) {
            if (air.Intersects(thing) && !InSight(thing, frustum)) item.visible = false;
        } else if (!whole.Intersects(thing) && Behind(thing, eye) && !SeenThrough(thing, frustum)) {
            item.visible = false;
        }
    }
}

bool Room::InDoorway(Vec3 eye) const {
    return std::ranges::any_of(openings, [&](const Opening& opening) {
        return !IsShut(opening) && Grown(GapOf(opening), Vec3(kThreshold)).Contains(eye);
    });
}

bool Room::Inside(const Opening& opening, Vec3 eye) const {
    const auto& corners = opening.corners;
    Vec4 wall = PlaneThrough(corners[0], corners[1], corners[2], bounds.Center());
    wall /= glm::length(Vec3(wall));
    return glm::dot(wall, Vec4(eye, 1)) > kStepIn;
}

Room::Sight Room::Beyond(const Opening& opening, bool within) const {
    const auto& [a, b, c, d] = opening.corners;
    const Vec3 inward = bounds.Center() - GapOf(opening).Center();
    Vec4 wall = PlaneThrough(a, b, c, GapOf(opening).Center() + (within ? -inward : inward));
    wall /= glm::length(Vec3(wall));
    wall.w += kThreshold;
    constexpr Vec4 kEverywhere{0, 0, 0, 1};
    return {wall, kEverywhere, kEverywhere, kEverywhere, kEverywhere};
}

// The set of points whose line from the eye crosses a box is convex, so it is enough that the corners lie in
// it.
bool Room::Behind(const Bounds& thing, Vec3 eye) const {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? thing.max.x : thing.min.x, corner & 2 ? thing.max.y : thing.min.y,
                         corner & 4 ? thing.max.z : thing.min.z);
        if (!Crosses(bounds, eye, point)) return false;
    }
    return true;
}

// A line can pass only in through an opening that faces the eye and out through one on the far side.
bool Room::SeenThrough(const Bounds& thing, const Frustum& frustum) const {
    return InSight(thing, frustum) &&
           std::ranges::any_of(exits_, [&](const Sight& sight) { return Sees(sight, thing, frustum); });
}

void Room::FindSights(Vec3 eye, const Frustum& frustum, bool within) {
    sights_.clear();
    sights_.reserve(openings.size());
    exits_.clear();
    exits_.reserve(openings.size());
    doorways_.clear();
    doorways_.reserve(openings.size());
    for (const Opening& opening : openings) {
        const auto& [a, b, c, d] = opening.corners;
        const Bounds gap = GapOf(opening), threshold = Grown(gap, Vec3(kThreshold));
        if (IsShut(opening)) {
            doorways_.push_back(threshold);
            continue;
        }
        // Once the eye is inside the plane of the opening, the wall around it hides the rest of that side.
        if (threshold.Contains(eye) && !(within && Inside(opening, eye))) {
            sights_.push_back(Beyond(opening, within));
            continue;
        }

        const Vec3 middle = gap.Center(), past = 2.f * middle - eye;
        const Vec4 wall = PlaneThrough(a, b, c, past);
        const bool facesEye = bounds.Contains(eye) || glm::dot(Vec4(bounds.Center(), 1), wall) > 0;
        if (!frustum.Touches(gap)) continue;
        (facesEye ? sights_ : exits_)
            .push_back({wall, PlaneThrough(eye, a, b, middle), PlaneThrough(eye, b, c, middle),
                        PlaneThrough(eye, c, d, middle), PlaneThrough(eye, d, a, middle)});
    }
}

bool Room::InSight(const Bounds& thing, const Frustum& frustum) const {
    if (std::ranges::any_of(doorways_, [&](const Bounds& doorway) { return doorway.Intersects(thing); }))
        return true;
    return std::ranges::any_of(sights_, [&](const Sight& sight) { return Sees(sight, thing, frustum); });
}

bool Room::Sees(const Sight& sight, const Bounds& thing, const Frustum& frustum) {
    const Bounds part = ClippedBy(thing, sight[0]);
    return glm::all(glm::lessThanEqual(part.min, part.max)) && frustum.Touches(part) &&
           std::ranges::all_of(sight, [&](Vec4 plane) { return Reaches(part, plane); });
}
