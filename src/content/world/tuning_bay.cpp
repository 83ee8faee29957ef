/*
 * Builds the tuning bay from the street inwards: forecourt, hall, then fittings. The first frame
 * is turned by 180, so its z runs from the street into the plot, and the hall's front, towards -z,
 * faces the forecourt. The fittings are a separate object, placed from the hall's middle or from
 * frames at its walls.
 */
#include "content/world/pieces/furniture.h"
#include "content/world/pieces/hall.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

// Wide enough for a camera to circle the car.
constexpr Vec3 kSize{18, 6, 18};
constexpr float kForecourt = 11;

void ChequeredFloor(const Site& site) {
    constexpr float kTile = 0.8f;
    for (int x = -3; x <= 3; ++x) {
        // Seven by nine tiles, 5.6 by 7.2 m, centred on the car's spot. For negative sums the
        // remainder is -1, which still counts as true, so the chequer carries on across the
        // middle.
        for (int z = -4; z <= 4; ++z)
            site.Mark(Vec3(x, 0, z) * kTile, Vec2(kTile), (x + z) % 2 ? kIron : kChalk.Shaded(0.8f));
    }
    site.MarkFrame({}, Vec2(7, 9) * kTile + 0.12f, kPlum);
}

void PaintShelf(const Site& site) {
    constexpr Color kTins[] = {kRed, kOrange, kSafetyYellow, kLeaf, kTeal, kBlue, kPlum};
    constexpr Vec3 kShelf{2.8f, 2.1f, 0.5f};
    Rack(site, kShelf, 3, kPlum);
    site.Solid({}, kShelf);
    // Three rows of seven tins, where each row starts two colors further on. Tin 9 is column 2 of
    // row 1: x is -0.36, and its color is (9 + 2) % 7 = 4, teal, where the row below has yellow.
    for (int i = 0; i < 21; ++i) {
        site.Near()
            .At({0.36f * float(i % 7 - 3), kPalletHeight + kShelf.y / 3 * float(i / 7), 0})
            .Lathe({{0.13f, 0}, {0.13f, 0.3f}, {0, 0.3f}}, kTins[(i + i / 7 * 2) % 7], 7);
    }
}

void Bay(const Site& room) {
    ChequeredFloor(room);
    room.Anchor("TuningZone");
    room.Anchor("TuningSpot");
    room.Viewpoint("TuningCamera", {-3.8f, 1.9f, 4.8f}, {0, 0.6f, 0});

    // The middle of a wall's inner face, with z pointing into the wall, so fittings take a
    // negative z to stand in the room. Using kSize.z for every bearing works because the hall is
    // square.
    const auto wall = [&](float bearing) {
        return room.At({}, bearing).At({0, 0, kSize.z / 2 - kWallThickness});
    };
    Workbench(wall(0).At({0, 0, -0.45f}));
    Signboard(wall(0), {0, 3.4f, -0.05f}, {5, 1}, kPlum, {"speedometer", "SignTuning"});
    for (const float side : {-1.f, 1.f}) {
        ToolChest(wall(0).At({side * 2.1f, 0, -0.35f}), kPlum);
        PaintShelf(wall(0).At({side * 5.4f, 0, -0.35f}));
        const Site flank = wall(90 * side);
        CarPrint(flank.At({0, 2.5f, -0.02f}), side < 0 ? kOrange : kPlum, 1.8f);
        StockedRack(flank.At({-4.5f, 0, -0.4f}), {3.6f, 2.4f, 0.6f});
        TyreStack(flank.At({3.6f, 0, -0.6f}), 5);
        TyreStack(flank.At({4.4f, 0, -0.6f}), 3);
        Drum(flank.At({6, 0, -0.5f}), kRed);
    }
}

} // namespace

void BuildTuningBay(const Site& town) {
    const Site street = town.At({26, 0, -58}, 180).Group("TuningBay");
    street.Pave(Surface::Asphalt, {{-10, 0}, {10, kForecourt}});
    street.Anchor("TuningExit", {0, 0, 5}, 180);
    Signpost(street.At({9.4f, 0, 2.6f}, 90), kPlum, {"speedometer", "SignTuning"});
    // The posts stand 0.5 m outside the edges of the hall's 9 m opening, so the way in stays free.
    for (const float x : {-5.f, 5.f}) Bollard(street.At({x, 0, kForecourt - 0.5f}), kSafetyYellow);
    for (const float z : {1.5f, 5.f}) Flag(street.At({-12, 0, z}), kPlum);

    // The hall's middle is half its depth behind the forecourt: 11 + 9 = 20 m from the street
    // frame, which is z -78 in the town.
    const Site site = street.At({0, 0, kForecourt + kSize.z / 2});
    const Hall hall{.size = kSize,
                    .look = {.outside = kSlate.Shaded(1.25f),
                             .plinth = kIron,
                             .trim = kPlum,
                             .dado = kSlate,
                             .panelWidth = 1},
                    .front = {{0, {9, 4}}},
                    .right = WindowRow(3, 11, {3.4f, 1.2f}, 3.8f),
                    .left = WindowRow(3, 11, {3.4f, 1.2f}, 3.8f)};
    BuildHall(site, hall);
    FlatRoof(site, hall);
    Trusses(site, hall, 3, 2);
    Signboard(site, {0, 5.3f, -kSize.z / 2 - 0.35f}, {8, 1.6f}, kPlum, {"speedometer", "SignTuning"});
    site.Volume("TuningVolume", {}, kSize);
    Bay(site.Separate("Fittings"));
}
