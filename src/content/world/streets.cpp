/*
 * Lays the town's roads, junctions and pavements, then dresses the block edges and places the
 * numbered stops, slots and billboards. Much of it works in a kerb frame: x runs along the kerb
 * and z out over the road, so pavement things have a negative z and lane things a positive one.
 * SiteOf makes that frame from a table entry and LaneBeside moves it into the traffic. Turning the
 * frame in steps of 90 degrees reuses one side's code for four sides.
 */
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"

using namespace Palette;
using namespace RoadPlan;

namespace {

constexpr float kHalfRoad = kRoadWidth / 2;
// The outer kerb of the outermost road, so the largest line must come last in kCentreLines. The
// ring built from it is a square around the origin.
constexpr float kRingKerb = kCentreLines.back() + kHalfRoad;
constexpr Color kRoadPaint = kChalk.Shaded(0.88f);

// A spot at the side of a block: which block, the bearing of the side from its middle, and how far along.
struct Kerbside {
    Int2 block;
    float bearing;
    float along;
};

// An entry's index becomes the number in its anchor's name, so reordering the table moves
// TaxiPickUp0 elsewhere. The first entry lies at x -24, z -kKerb, as a bearing of 180 turns both
// offsets round.
constexpr Kerbside kPickUps[] = {{{0, 0}, 180, 24},  {{-1, 0}, 90, 8},   {{1, -1}, 0, 10},
                                 {{0, 1}, 180, -12}, {{-1, -1}, 90, 10}, {{1, 1}, 270, 12},
                                 {{0, -1}, 180, 8},  {{-1, 1}, 180, 14}};
constexpr Kerbside kDropOffs[] = {{{-1, -1}, 0, -10}, {{1, 0}, 0, 12},    {{0, 1}, 0, 10},
                                  {{-1, 1}, 270, -8}, {{1, -1}, 180, 12}, {{1, 1}, 90, -10},
                                  {{-1, 0}, 270, 8},  {{0, 0}, 90, -14}};
constexpr Kerbside kTeleportSlots[] = {{{0, 0}, 180, -28}, {{0, 0}, 0, 0},     {{-1, -1}, 270, 0},
                                       {{1, -1}, 90, 0},   {{-1, 1}, 0, 0},    {{1, 1}, 0, 0},
                                       {{1, 0}, 90, 0},    {{0, -1}, 180, -20}};
constexpr struct {
    Vec3 position;
    float yaw;
} kBillboards[] = {{{36, 0, -40}, -20},   {{-50, 0, 165}, 0}, {{165, 0, -50}, 90},
                   {{-165, 0, -50}, -90}, {{50, 0, 165}, 0},  {{-66, 0, -36}, -35}};

// On the kerb, with the road ahead along z.
Site SiteOf(const Site& town, const Kerbside& spot) {
    return town.At(Vec3(spot.block.x, 0, spot.block.y) * kBlockPitch, spot.bearing)
        .At({spot.along, 0, kKerb});
}

// In the near lane, facing the way that its traffic goes.
Site LaneBeside(const Site& kerb) { return kerb.At({0, 0, kHalfRoad / 2}, 90); }

// The kerb is only seen, so that nothing trips on it. The road lies ahead along z.
void Pavement(const Site& kerb, float from, float to, bool withLamps) {
    // Stops one pavement width short of `to`, because the next side, turned by 90 degrees, starts
    // at its own `from` and covers that corner. Otherwise two pieces would lie there at one
    // height.
    kerb.Pave(Surface::Paving, {{from, -kPavementWidth}, {to - kPavementWidth, 0}});
    // A whole number of stretches, each near kKerb long and adjusted to fill the side exactly. A
    // block's side of 2 * kKerb gets two, and so two lamps.
    const int lengths = RoundToInt((to - from) / kKerb);
    const float length = (to - from) / float(lengths);
    for (const float x : Spread(from + length / 2, to - length / 2, lengths)) {
        const Site stretch = kerb.At({x, 0, -0.15f});
        stretch.Shell().At({}, 90).Extrude({{-0.16f, 0}, {-0.12f, 0.06f}, {0.12f, 0.06f}, {0.16f, 0}}, length,
                                           kChalk.Shaded(0.8f));
        if (withLamps) StreetLamp(stretch.At({0, 0, -0.45f}, 180));
    }
}

// Between two junctions, along z.
void Street(const Site& site) {
    site.Pave(Surface::Asphalt, {{-kHalfRoad, -kKerb}, {kHalfRoad, kKerb}});
    for (const float z : Spread(-35, 35, 11)) site.Mark({0, 0, z}, {0.16f, 3}, kRoadPaint);
    for (const float yaw : {0.f, 180.f}) {
        const Site end = site.At({}, yaw).At({0, 0, kKerb - 2});
        for (const float x : Spread(-4, 4, 8)) end.Mark({x, 0, 0}, {0.55f, 2.8f}, kRoadPaint);
        // The stop line covers just the half at positive x, from 0.1 to kHalfRoad - 0.5, where
        // traffic arrives at this end. The turn by 180 gives the other end its own half.
        end.Mark({kHalfRoad / 2 - 0.2f, 0, -2.6f}, {kHalfRoad - 0.6f, 0.35f}, kRoadPaint);
        end.Near().Disc({-2.2f, 0.008f, -14}, 0.45f, kIron.Shaded(1.15f), kIron);
    }
}

void Roads(const Site& town) {
    for (const float line : kCentreLines) {
        for (const float block : {-kBlockPitch, 0.f, kBlockPitch}) {
            Street(town.At({line, 0, block}));
            Street(town.At({block, 0, line}, 90));
        }
        for (const float crossing : kCentreLines)
            town.At({line, 0, crossing}).Pave(Surface::Asphalt, {Vec2(-kHalfRoad), Vec2(kHalfRoad)});
    }
}

void CityBlock(const Site& block, bool leafy) {
    block.Pave(Surface::Grass, {Vec2(-kLotEdge), Vec2(kLotEdge)});
    for (const float bearing : Spread(0, 270, 4)) {
        const Site kerb = block.At({}, bearing).At({0, 0, kKerb});
        Pavement(kerb, -kKerb, kKerb, true);
        for (const float x : {-32.f, 32.f}) {
            if (leafy) Tree(kerb.At({x, 0, -0.8f}));
        }
        // True for bearings 0 and 180, so a block has two hydrants, with bins on the two sides
        // between.
        if (Repeat(bearing, 180) == 0) Hydrant(kerb.At({38, 0, -0.7f}));
        else LitterBin(kerb.At({24, 0, -0.7f}));
    }
}

void TaxiStops(const Site& town, std::string_view name, std::span<const Kerbside> stops) {
    for (int i = 0; i < std::ssize(stops); ++i) {
        const Site stop = LaneBeside(SiteOf(town, stops[i])).Group(Numbered(name, i));
        // Lands 0.9 m behind the kerb line, and the -90 cancels the turn of LaneBeside, so the
        // passenger faces the road. The name recurs at every stop, hence a group for each.
        stop.Anchor("Passenger", {kHalfRoad / 2 + 0.9f, 0, 0}, -90);
    }
}

} // namespace

void BuildStreets(const Site& town) {
    Roads(town);
    for (const float x : {-kBlockPitch, 0.f, kBlockPitch}) {
        for (const float z : {-kBlockPitch, 0.f, kBlockPitch})
            CityBlock(town.At({x, 0, z}), x != 0 && z != 0);
    }
    for (const float bearing : Spread(0, 270, 4)) {
        const Site kerb = town.At({}, bearing).At({0, 0, -kRingKerb});
        // Fills the end that Pavement leaves off, together with the outer corner of the ring,
        // which the sides don't reach.
        kerb.Pave(Surface::Paving,
                  {{kRingKerb - kPavementWidth, -kPavementWidth}, {kRingKerb + kPavementWidth, 0}});
        Pavement(kerb, -kRingKerb, kRingKerb, false);
    }

    TaxiStops(town, "TaxiPickUp", kPickUps);
    TaxiStops(town, "TaxiDropOff", kDropOffs);
    for (const Kerbside& stop : kPickUps) BusShelter(SiteOf(town, stop).At({-4, 0, -2.3f}, 180));
    for (int i = 0; i < std::ssize(kTeleportSlots); ++i)
        LaneBeside(SiteOf(town, kTeleportSlots[i])).Anchor(Numbered("TeleportSlot", i));
    for (int i = 0; i < std::ssize(kBillboards); ++i)
        Billboard(town.At(kBillboards[i].position, kBillboards[i].yaw), i);
}
