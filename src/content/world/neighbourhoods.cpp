/*
 * Fills six blocks of the town with houses and trees from a table that gives each block side its
 * frontage. Side picks the edge, Row divides it into plots, and the houses are built plot by plot.
 * One generator with a fixed seed runs through it all, so a change to one entry can alter the
 * houses that come after it.
 */
#include "content/world/pieces/buildings.h"
#include "content/world/pieces/plants.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"

using namespace RoadPlan;

namespace {

enum class Frontage { Open, Shops, Terrace, Cottages };
using enum Frontage;

constexpr struct {
    Int2 block;
    // The index is also the number of quarter turns in Side, so this order must not change.
    Frontage sides[4]; // south, west, north, east
} kNeighbourhoods[] = {
    {{-1, -1}, {Terrace, Terrace, Shops, Shops}},    {{0, -1}, {Shops, Open, Open, Open}},
    {{1, -1}, {Terrace, Shops, Shops, Terrace}},     {{-1, 1}, {Cottages, Cottages, Cottages, Cottages}},
    {{0, 1}, {Terrace, Terrace, Cottages, Terrace}}, {{1, 1}, {Cottages, Cottages, Cottages, Cottages}},
};

void Row(const Site& edge, float length, Frontage frontage, RandomGenerator& chance) {
    // A side of 48 gives 4 town houses of 12, or 2 cottage plots of 24 since 2.29 rounds down.
    const int count = RoundToInt(length / (frontage == Cottages ? 21.f : 12.f));
    const float plot = length / float(count);
    for (const float x : Spread((plot - length) / 2, (length - plot) / 2, count)) {
        if (frontage == Cottages) Cottage(edge.At({x, 0, 0}), plot, chance);
        else TownHouse(edge.At({x, 0, 0}), plot, frontage == Shops && chance.Chance(0.7f), chance);
    }
}

// The rows on the west and the east fit between the other two, with an alley at each end.
void Side(const Site& block, int side, Frontage frontage, RandomGenerator& chance) {
    const Site edge = block.At({}, 90 * float(side)).At({0, 0, -kLotEdge});
    const float length = side % 2 == 0 ? 2 * kLotEdge : 48;
    if (frontage != Open) Row(edge, length, frontage, chance);
    if (side % 2 == 0) return;
    // These trees stand in the alleys, 3.5 beyond the ends of the 48 long row.
    for (const float x : {-27.5f, 27.5f}) {
        if (frontage != Cottages) Tree(edge.At({x, 0, 3}));
    }
    if (frontage == Open) {
        for (const float x : Spread(-14, 14, 3)) Tree(edge.At({x, 0, 2.5f}));
    }
}

} // namespace

void BuildNeighbourhoods(const Site& town) {
    RandomGenerator chance(8);
    for (const auto& [at, sides] : kNeighbourhoods) {
        const Site block = town.At(Vec3(at.x, 0, at.y) * kBlockPitch);
        for (int side = 0; side < 4; ++side) Side(block, side, sides[side], chance);
        for (const float bearing : Spread(0, 288, 5))
            Tree(block.At({0, 0, -4}, bearing).At({chance.Between(-4, 4), 0, chance.Between(6, 13)}));
    }
}
