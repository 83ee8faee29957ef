/*
 * Builds a parts shop with a paved forecourt, facing the opposite way from the town's own frame.
 * The street frame starts at the pavement's edge and the building's frame lies behind it, in the
 * middle of the floor. SalesFloor then places the stand, the racks and the counter in a group
 * apart from the shell.
 */
#include "content/world/pieces/hall.h"
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/sliding_doors.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

constexpr Vec3 kSize{15, 4.8f, 12};
constexpr float kForecourt = 6;
constexpr Vec2 kShowWindow{4, 2}, kDoorway{3, 2.8f};

void SalesFloor(const Site& room) {
    // Ties the drum, its top, the solid, the anchor and the camera's target together, so the stand
    // can change height in one place.
    constexpr float kStandHeight = 0.8f;
    const Site stand = room.At({0, 0, 2.6f});
    stand.Near().Lathe({{1.1f, 0}, {1.1f, kStandHeight - 0.1f}}, kOrange, 20);
    stand.Near().Lathe({{1.25f, kStandHeight - 0.1f}, {1.25f, kStandHeight}, {0, kStandHeight}},
                       kChalk.Shaded(0.85f), 20);
    // A square of 2 stands in for the round stand, whose top has a radius of 1.25.
    stand.Solid({}, {2, kStandHeight, 2});
    stand.Anchor("PartsStand", {0, kStandHeight, 0});
    stand.Viewpoint("PartsShopCamera", {-0.7f, 2, -3.2f}, {0, kStandHeight + 0.2f, 0});
    room.Anchor("PartsShopZone", {0, 0, -1.4f});

    // The inner face of the back wall; negative z leads from it into the room.
    const Site back = room.At({0, 0, kSize.z / 2 - kWallThickness});
    // Racks of 4.3 at a pitch of 4.6 leave gaps of 0.3.
    for (const float x : Spread(-4.6f, 4.6f, 3)) StockedRack(back.At({x, 0, -0.4f}), {4.3f, 2.6f, 0.6f});
    Signboard(back, {0, 3.3f, -0.05f}, {4.4f, 0.8f}, kOrange, {"engine", "SignPartsShop"});
    StockedRack(room.At({-6.8f, 0, 0.5f}, -90), {5, 2.6f, 0.6f});
    Counter(room.At({5, 0, -0.5f}, 90), 3, kOrange);
    TyreStack(room.At({-5.6f, 0, -4.6f}), 4);
    TyreStack(room.At({-4.7f, 0, -4.8f}), 2);
    PotPlant(room.At({6.4f, 0, -5}));
}

} // namespace

void BuildPartsShop(const Site& town) {
    // After the half turn, +z here points to the town's -z, so going deeper into the plot means a
    // growing z.
    const Site street = town.At({2, 0, -58}, 180).Group("PartsShop");
    street.Pave(Surface::Paving, {{-8.5f, 0}, {8.5f, kForecourt}}, kCream);
    ParkBench(street.At({4.6f, 0, kForecourt - 0.7f}));
    TyreStack(street.At({-3, 0, kForecourt - 0.8f}), 4, kOrange);
    Tree(street.At({10.2f, 0, 8}));
    Tree(street.At({-10.8f, 0, 4}));

    // The forecourt of 6 plus half the depth of 12 puts the middle of the floor at 12, which is x
    // 2 and z -70 in the town.
    const Site site = street.At({0, 0, kForecourt + kSize.z / 2});
    const Hall hall{
        .size = kSize,
        .look = {.outside = kSand, .plinth = kBrick, .trim = kSlate, .inside = kCream, .dado = kPeach},
        .front = {{-4.6f, kShowWindow, 0.8f}, {0, kDoorway}, {4.6f, kShowWindow, 0.8f}},
        .right = WindowRow(2, 5, {2.6f, 1.6f}, 1.6f)};
    BuildHall(site, hall);
    FlatRoof(site, hall);
    Trusses(site, hall, 2, 2);
    // Centred on the two show windows, so these x values must follow those in the hall's front.
    for (const float x : {-4.6f, 4.6f}) Awning(site.At({x, 3.4f, -kSize.z / 2}), 4.6f, kOrange);
    Signboard(site, {0, 4.45f, -kSize.z / 2 - 0.35f}, {8, 1.5f}, kOrange, {"engine", "SignPartsShop"});
    // Set 0.08 behind the inner face of the front wall, which lets the leaves slide along it. They
    // take the size of the opening.
    SlidingDoors(site.At({0, 0, kWallThickness + 0.08f - kSize.z / 2}), "PartsShopDoors", kDoorway, kSlate);
    site.Volume("PartsShopVolume", {}, kSize);
    SalesFloor(site.Separate("Fittings"));
}
