/*
 * Builds the workshop hall, its shutter towards the yard and the fittings along its walls. The
 * hall's frame is at the middle of the floor, with the shutter in the wall at positive z. The wall
 * functions get frames on the inner faces, so a negative z there leads into the room. Shutter
 * instead gets the outer face, turned round, so its positive z leads inwards.
 */
#include "content/world/pieces/furniture.h"
#include "content/world/pieces/hall.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"
#include "content/world/town.h"

using namespace Palette;

namespace {

// Tall enough to hide the raised shutter.
constexpr Vec3 kSize{22, 2 * kShutterHeight + 0.1f, 16};
// Shared by the hall's opening, the slats, their collider and the blocking volume, so that these
// stay in step.
constexpr float kShutterWidth = 13;
constexpr Vec2 kWindow{3, 1.5f};

// The car faces the shutter.
void CarBay(const Site& bay, int number) {
    bay.Mark({}, {3.2f, 5.8f}, Lerp(kConcrete, kSlate, 0.55f));
    bay.MarkFrame({0, 0.003f, 0}, {3.2f, 5.8f}, kChalk);
    const Site car = bay.Group(Numbered("ProjectCar", number));
    // Numbers run on through both loops. Spots 0 to 9 go in pairs down the car's sides, from z 3
    // to -3 in steps of 1.5; 10 to 13 lie behind it and 14 to 17 ahead, which makes 18.
    int spot = 0;
    for (const float z : Spread(3, -3, 5)) {
        for (const float x : {-2.7f, 2.7f}) car.Anchor(Numbered("PartSpot", spot++), {x, 0, z});
    }
    for (const float z : {-4.5f, 4.5f}) {
        for (const float x : Spread(-2.7f, 2.7f, 4)) car.Anchor(Numbered("PartSpot", spot++), {x, 0, z});
    }
}

void Shutter(const Site& opening) {
    // Hangs just inside the wall, clear of it, so it can rise behind the wall above the opening.
    // Fully raised it reaches from 3.4 to 6.8 m, under the hall's height of 6.9 m.
    const Site shutter = opening.At({0, 0, kWallThickness + 0.12f}).Moving("Shutter");
    constexpr int kSlats = 10;
    constexpr float kSlat = kShutterHeight / kSlats;
    for (int i = 0; i < kSlats; ++i) {
        shutter.Shell().Box({0, kSlat * (float(i) + 0.5f), 0}, {kShutterWidth + 0.2f, kSlat, 0.1f},
                            i == 0 ? kSafetyYellow : kSteel.Shaded(1.15f), 0.03f);
    }
    shutter.Solid({}, {kShutterWidth, kShutterHeight, 0.12f});
    // Placed under the shutter, so it rises along with it, on the side towards the yard. The zone
    // and the volume below belong to the opening and stay where they are.
    shutter.Anchor("ShutterBoard", {0, 1.9f, -0.08f});
    opening.Anchor("ShutterZone");
    opening.Volume("GarageBlockerVolume", {0, 0, -0.3f}, {kShutterWidth, kShutterHeight, 0.4f});
}

// Each of these is given the middle of a wall's foot, facing the wall.

void BenchWall(const Site& wall) {
    for (const float x : {-4.f, 4.f}) Workbench(wall.At({x, 0, -0.45f}));
    // Both spots lie on the bench at x 4, 0.4 m to either side of its middle, and have to move
    // with it.
    wall.Anchor("SprayCanSpot", {3.6f, kBenchHeight, -0.55f});
    wall.Anchor("WrenchSpot", {4.4f, kBenchHeight, -0.55f});
    for (const float x : {-6.1f, 1.9f}) ToolChest(wall.At({x, 0, -0.35f}), kRed);
    StockedRack(wall.At({-0.7f, 0, -0.4f}), {3, 2.4f, 0.6f});
    StockedRack(wall.At({8.2f, 0, -0.4f}), {3.6f, 2.4f, 0.6f});
    Drum(wall.At({-9.9f, 0, -0.6f}), kBlue);
    Drum(wall.At({-9.2f, 0, -0.5f}), kRed);
    GasBottles(wall.At({-7.6f, 0, -0.3f}));
}

void StoreWall(const Site& wall) {
    for (const float x : {-1.9f, 1.9f}) StockedRack(wall.At({x, 0, -0.45f}), {3.6f, 2.4f, 0.7f});
    Signboard(wall, {0, 2.95f, -0.05f}, {3, 0.6f}, kNavy, {"engine", "SignStore"});
    wall.Anchor("InventoryZone", {0, 0, -2});
    TyreStack(wall.At({-5, 0, -0.6f}), 5);
    TyreStack(wall.At({-5.8f, 0, -0.7f}), 3);
    LoadedPallet(wall.At({5.6f, 0, -0.9f}, 6));
}

void ShutterWall(const Site& wall) {
    // Hangs 0.3 m off the wall because the raised shutter passes behind it: the slats are centred
    // 0.12 m from the wall and reach out to 0.17 m. The other things here stand beyond x 6.6,
    // where the slats end.
    Signboard(wall, {0, 4.5f, -0.3f}, {6, 1.1f}, kNavy, {"settings", "SignWorks", kSafetyYellow});
    for (const float side : {-1.f, 1.f})
        CarPrint(wall.At({side * 8.6f, 2.6f, -0.02f}), side < 0 ? kOrange : kBlue, 1.7f);
    ToolChest(wall.At({8, 0, -0.35f}), kBlue);
    for (const float x : {-7.4f, -8.1f}) Drum(wall.At({x, 0, -0.45f}), kTeal);
}

// Keeps the middle of the wall free for the doorway in the hall's `left`, which is 1.5 m wide.
void HouseWall(const Site& wall) {
    Lockers(wall.At({3.5f, 0, -0.3f}), 4, kTeal);
    Sofa(wall.At({-4, 0, -0.55f}));
    CarPrint(wall.At({-4, 2.3f, -0.02f}), kRed, 1.8f);
    TyreStack(wall.At({6.4f, 0, -0.6f}), 4);
}

} // namespace

void BuildWorkshop(const Site& town) {
    const Site site = town.At({-13, 0, -34}).Group("Workshop");
    const Hall hall{.size = kSize,
                    .look = {.outside = kBrick,
                             .plinth = kStone,
                             .trim = kSlate,
                             .inside = Lerp(kChalk, kCream, 0.5f),
                             .dado = Lerp(kTeal, kMist, 0.5f)},
                    .front = WindowRow(4, 15, kWindow, 3.2f),
                    .right = WindowRow(3, 10, kWindow, 3.7f),
                    .back = {{0, {kShutterWidth, kShutterHeight}}},
                    .left = {{0, {1.5f, 2.25f}}}};
    BuildHall(site, hall);
    FlatRoof(site, hall);
    Trusses(site, hall, 3, 3);
    site.Volume("WorkshopVolume", {}, kSize);

    const Site yardSide = site.At({0, 0, kSize.z / 2}, 180);
    Shutter(yardSide);
    Signboard(yardSide, {0, 5, -0.1f}, {8, 1.4f}, kNavy, {"wrench", "SignWorkshop"});
    Signboard(site, {0, 5.8f, -kSize.z / 2 - 0.1f}, {7, 1.2f}, kNavy, {"wrench", "SignWorkshop"});

    // Gives the fittings a model and colliders of their own, apart from the hall's shell.
    const Site inside = site.Separate("Fittings");
    CarBay(inside.At({-4, 0, 0}), 0);
    CarBay(inside.At({4, 0, 0}), 1);
    BenchWall(inside.At({0, 0, kWallThickness - kSize.z / 2}, 180));
    ShutterWall(inside.At({0, 0, kSize.z / 2 - kWallThickness}));
    StoreWall(inside.At({kSize.x / 2 - kWallThickness, 0, 0}, 90));
    HouseWall(inside.At({kWallThickness - kSize.x / 2, 0, 0}, -90));
}
