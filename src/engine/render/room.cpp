#include "engine/render/room.h"

namespace {

constexpr float kSunkIn = 0.2f;    // m, that a thing in the room may reach under its floor
constexpr float kThreshold = 0.6f; // m from an opening, within which a camera is on neither side

Bounds Grown(const Bounds& bounds, Vec3 by) { return {bounds.min - by, bounds.max + by}; }

Bounds GapOf(const Room::Opening& opening) {
    Bounds gap;
    for (const Vec3 corner : opening.corners) gap.Add(corner);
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
    const bool within = air.Contains(eye);
    if ((!within && whole.Contains(eye)) || !FindSights(eye, frustum)) return;

    for (DrawItem& item : items) {
        const bool beyond = within ? !air.Intersects(item.bounds)
                                   : whole.Contains(item.bounds.min) && whole.Contains(item.bounds.max) &&
                                         air.Intersects(item.bounds);
        if (item.visible && beyond && !InSight(item.bounds) && !ShowsThroughWalls(item)) item.visible = false;
    }
}

bool Room::FindSights(Vec3 eye, const Frustum& frustum) {
    sights_.clear();
    sights_.reserve(openings.size());
    doorways_.clear();
    doorways_.reserve(openings.size());
    for (const Opening& opening : openings) {
        const auto& [a, b, c, d] = opening.corners;
        const Bounds gap = GapOf(opening), threshold = Grown(gap, Vec3(kThreshold));
        if (threshold.Contains(eye)) return false;
        if (IsShut(opening)) {
            doorways_.push_back(threshold);
            continue;
        }

        const Vec3 middle = gap.Center(), past = 2.f * middle - eye;
        const Vec4 wall = PlaneThrough(a, b, c, past);
        const bool facesEye = bounds.Contains(eye) || glm::dot(Vec4(bounds.Center(), 1), wall) > 0;
        if (!facesEye || !frustum.Touches(gap)) continue;
        sights_.push_back({wall, PlaneThrough(eye, a, b, middle), PlaneThrough(eye, b, c, middle),
                           PlaneThrough(eye, c, d, middle), PlaneThrough(eye, d, a, middle)});
    }
    return true;
}

bool Room::InSight(const Bounds& thing) const {
    if (std::ranges::any_of(doorways_, [&](const Bounds& doorway) { return doorway.Intersects(thing); }))
        return true;
    return std::ranges::any_of(sights_, [&](const Sight& sight) {
        return std::ranges::all_of(sight, [&](Vec4 plane) { return Reaches(thing, plane); });
    });
}
