/*
 * Lays the land round the town: grass beyond the outermost pavements, three fenced meadows with
 * trees, and a ring of hills that also takes in the lake. The lake is on the side of negative z,
 * which gets no fence. Random numbers come from generators with fixed seeds, so the land comes out
 * the same each time as long as the draws keep their number and order.
 */
#include "content/world/pieces/plants.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "engine/core/random.h"

using namespace Palette;
using namespace RoadPlan;

namespace {

constexpr float kVerge = kCentreLines.back() + kRoadWidth / 2 + kPavementWidth;
constexpr float kFence = kTownEdge - 10;
constexpr float kFarShore = -270;

// Points round the town and its lake, anticlockwise from above.
Shaper::Ring Rim() {
    const Vec3 corners[] = {{-kTownEdge, 0, kFarShore},
                            {kTownEdge, 0, kFarShore},
                            {kTownEdge, 0, kTownEdge},
                            {-kTownEdge, 0, kTownEdge}};
    constexpr int kSteps = 14;
    Shaper::Ring rim;
    for (int side = 0; side < 4; ++side) {
        // `i` stops short of the end, since that corner is the first point of the next side. This
        // gives 4 * 14 = 56 points without a repeat, and whoever walks the ring has to wrap from
        // the last to the first.
        for (int i = 0; i < kSteps; ++i)
            rim.push_back(Lerp(corners[side], corners[(side + 1) % 4], float(i) / kSteps));
    }
    return rim;
}

void Hills(const Site& site) {
    constexpr struct {
        float out, height;
    } kContours[] = {{150, 58}, {105, 40}, {62, 21}, {26, 7}, {0, 0}, {-12, -6}};
    RandomGenerator chance(5);
    std::vector<Shaper::Ring> rings;
    for (const auto [out, height] : kContours) {
        rings.push_back(Rim());
        for (Vec3& point : rings.back()) {
            const float bearing = std::atan2(point.x, point.z);
            // The swell lies between 0.47 and 1.53, so the contour of 58 runs from about 27 to 89.
            // It multiplies the height, so the contour at 0 stays level, just under the ground.
            const float swell =
                1 + 0.35f * std::sin(bearing * 7 + out * 0.03f) + chance.Between(-0.18f, 0.18f);
            point += Normalized(point) * out + kUp * (height * swell - 0.02f);
        }
    }
    const Shaper pen = site.Roof();
    pen.Loft(rings, Lerp(kGrass, kPine, 0.6f), kGrass.Shaded(0.92f), Shading::Faceted);

    for (int i = 0; i < 260; ++i) {
        const std::size_t ring = chance.Int(1, 4), at = chance.Int(0, int(rings[0].size()));
        // The foot lies between matching points of two neighbouring contours and is then moved up
        // to half way towards the next point of the ring. The cone starts below its foot, so that
        // its base stays buried on a slope.
        const Vec3 from = rings[ring][at], foot = Lerp(from, rings[ring + 1][at], chance.Value());
        const Vec3 along = (rings[ring][(at + 1) % rings[0].size()] - from) * chance.Between(0, 0.5f);
        pen.At(foot + along)
            .Scaled(Vec3(chance.Between(0.8f, 1.4f)))
            .Lathe({{3.4f, -2}, {0, 10}}, kPine.Shaded(chance.Between(0.85f, 1.1f)), 4);
    }
}

// One side of the town, with the fence ahead along z.
void Meadow(const Site& side, float from, float to, RandomGenerator& chance) {
    constexpr int kLengths = 8;
    const float length = (to - from) / kLengths;
    for (const float x : Spread(from + length / 2, to - length / 2, kLengths)) {
        const Site stretch = side.At({x, 0, kFence});
        Railing(stretch, length, kDarkWood);
        // Each solid is 4 longer than its stretch, so neighbouring ones overlap and leave no gap.
        stretch.Solid({0, 0, 1}, {length + 4, 30, 2});
        for (const float along : Spread(-length * 0.38f, length * 0.38f, 4)) {
            const Site spot = stretch.At({along + chance.Between(-3, 3), 0, chance.Between(-24, -4)});
            if (chance.Chance(0.6f)) Pine(spot);
            else Tree(spot);
        }
    }
}

} // namespace

void BuildCountryside(const Site& town) {
    town.Pave(Surface::Grass, {{-kVerge, kVerge}, {kVerge, kTownEdge}});
    town.Pave(Surface::Grass, {{-kVerge, kShore}, {kVerge, -kVerge}});
    town.Pave(Surface::Grass, {{-kTownEdge, kShore}, {-kVerge, kTownEdge}});
    town.Pave(Surface::Grass, {{kVerge, kShore}, {kTownEdge, kTownEdge}});

    RandomGenerator chance(3);
    // One generator serves the three sides in turn, so a change in the draws of one meadow shifts
    // the trees of those after it.
    Meadow(town, -kFence, kFence, chance);
    // Turned by 90 degrees, the line of the fence runs against the town's z, so the ends are
    // negated; at -90 it runs with z.
    Meadow(town.At({}, 90), -kFence, -kShore, chance);
    Meadow(town.At({}, -90), kShore, kFence, chance);
    Hills(town.Separate("Hills"));
}
