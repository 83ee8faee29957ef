#include "engine/render/room.h"

namespace {

constexpr float kThreshold = 0.6f; // m from an opening, within which a camera is on neither side

Bounds Grown(const Bounds& bounds, Vec3 by) { return {bounds.min - by, bounds.max + by}; }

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

void Room::Hide(std::span<DrawItem> items, Vec3 eye, const Frustum& frustum) {
    const Bounds air = Grown(bounds, {-wallThickness, 0, -wallThickness});
    const Bounds whole = Grown(bounds, {0, wallThickness, 0});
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
    for (const auto& [a, b, c, d] : openings) {
        Bounds gap;
        for (const Vec3 corner : {a, b, c, d}) gap.Add(corner);
        if (Grown(gap, Vec3(kThreshold)).Contains(eye)) return false;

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
    return std::ranges::any_of(sights_, [&](const Sight& sight) {
        return std::ranges::all_of(sight, [&](Vec4 plane) { return Reaches(thing, plane); });
    });
}
