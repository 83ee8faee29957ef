/*
 * Lays out a walled asphalt lot one block pitch along x from the town's origin. Each side is built
 * in a frame of its own, turned in steps of 90 degrees and pushed out to the wall line, so the
 * helpers only have to work along their local x. Both islands draw from one generator with a fixed
 * seed, so the skid marks depend on the order of the draws.
 */
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "engine/core/random.h"

using namespace Palette;
using RoadPlan::kLotEdge;

namespace {

constexpr float kWall = kLotEdge - 1;
constexpr float kHalfGate = 9;

void Barrier(const Site& site, float from, float to) {
    // Rounds to whole pieces of about 4, then stretches them to fill the run exactly: 29 gives 7
    // pieces of 4.14. The run must be long enough to round to at least one piece.
    const int count = RoundToInt((to - from) / 4);
    const float length = (to - from) / float(count);
    for (int i = 0; i < count; ++i) {
        site.At({from + length * (float(i) + 0.5f), 0, 0}, 90)
            .Shell()
            .Extrude({{-0.4f, 0}, {-0.15f, 1}, {0.15f, 1}, {0.4f, 0}}, length - 0.06f, i % 2 ? kChalk : kRed);
    }
    site.Solid({(from + to) / 2, 0, 0}, {to - from, 1.3f, 0.7f});
}

void Entrance(const Site& side) {
    Barrier(side, -kWall, -kHalfGate);
    Barrier(side, kHalfGate, kWall);
    for (const float x : {-kHalfGate, kHalfGate}) {
        side.Shell().Block({x, 0, 0}, {0.6f, 6.4f, 0.6f}, kIron, 0.06f);
        side.Solid({x, 0, 0}, {0.6f, 6, 0.6f});
    }
    side.Shell().Box({0, 6, 0}, {2 * kHalfGate, 0.5f, 0.3f}, kIron);
    // Hung twice, half a turn apart, so that the name reads from inside and outside. The 0.2
    // clears the beam, which is 0.15 deep on either side.
    for (const float yaw : {0.f, 180.f})
        Signboard(side.At({}, yaw), {0, 6, -0.2f}, {8, 1.6f}, kRed, {"flag-checkered", "SignDriftLot"});
}

void Floodlight(const Site& site) {
    site.Shell().Lathe({{0.25f, 0}, {0.12f, 11}}, kSteel, 6);
    const Shaper head = site.Shell().At({0, 11.2f, 0}, Euler(-25, 0, 0));
    head.Box({}, {2.6f, 1, 0.3f}, kIron);
    for (const float x : Spread(-0.85f, 0.85f, 3)) head.Panel({x, 0, -0.18f}, {0.7f, 0.7f}, kLampLight);
    site.Solid({}, {0.5f, 5, 0.5f});
}

void Arc(const Shaper& pen, float radius, float width, Vec2 bearings, Color color) {
    Shaper::Ring inner, outer;
    // Keeps the step below 10 degrees: a full circle gets 38 bearings with both ends counted, so
    // 37 steps of 9.7.
    for (const float bearing : Spread(bearings.x, bearings.y, int((bearings.y - bearings.x) / 10) + 2)) {
        inner.push_back(Euler(0, bearing, 0) * kForward * radius);
        outer.push_back(Euler(0, bearing, 0) * kForward * (radius + width));
    }
    pen.Sheet({inner, outer}, color, color, Shading::Smooth);
}

// Something to slide round, with the marks of those who have.
void Island(const Site& site, RandomGenerator& chance) {
    Arc(site.Shell().At({0, 0.008f, 0}), 4, 0.4f, {0, 360}, kChalk);
    for (const float bearing : Spread(0, 240, 3)) TyreStack(site.At({}, bearing).At({0, 0, 0.45f}), 4, kRed);
    for (const float bearing : Spread(0, 315, 8)) TrafficCone(site.At({}, bearing).At({0, 0, 3.4f}));
    for (int i = 0; i < 5; ++i) {
        const Shaper pen = site.Shell().At({chance.Between(-2, 2), 0.004f, chance.Between(-2, 2)});
        // The end builds on the start and may pass 360, which does no harm to a rotation.
        const float radius = chance.Between(7, 13), from = chance.Between(0, 360),
                    to = from + chance.Between(90, 200);
        for (const float track : {0.f, 1.5f})
            Arc(pen, radius + track, 0.22f, {from, to}, kAsphalt.Shaded(0.72f));
    }
}

} // namespace

void BuildDriftLot(const Site& town) {
    const Site site = town.At({RoadPlan::kBlockPitch, 0, 0}).Group("DriftLot");
    site.Pave(Surface::Asphalt, {Vec2(-kLotEdge), Vec2(kLotEdge)});
    site.Anchor("DriftLotCentre");
    for (int i = 0; i < 4; ++i) {
        const Site side = site.At({}, 90 * float(i)).At({0, 0, -kWall});
        if (i < 2) Entrance(side);
        else Barrier(side, -kWall, kWall);
        // The lamps face their own -z, so 225 degrees turns them towards +x and +z, from the
        // corner to the middle.
        Floodlight(side.At({1.5f - kWall, 0, 1.5f}, 225));
        for (const float x : {-28.f, -16.f, 16.f, 28.f})
            Flag(side.At({x, 0, -0.7f}), std::abs(x) > 20 ? kRed : kChalk);
    }
    RandomGenerator chance(4);
    for (const float z : {-16.f, 16.f}) Island(site.At({-z / 2, 0, z}), chance);
}
