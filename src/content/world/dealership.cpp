/*
 * Builds the car dealership in nested frames: a forecourt placed in the town and turned round, the
 * hall behind it, and the fittings inside the hall. Measures are local to the frame at hand, so
 * moving the outermost one moves the whole building. The names given to anchors and doors matter
 * outside this code, as AddTownDoors finds the doors by theirs.
 */
#include "content/world/pieces/furniture.h"
#include "content/world/pieces/hall.h"
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/sliding_doors.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

constexpr Vec3 kSize{24, 6, 16};
constexpr float kForecourt = 11;
constexpr Vec2 kShowWindow{8.4f, 3.4f}, kDoorway{3.8f, 3.8f};

void Showroom(const Site& room) {
    constexpr float kHeight = 0.16f;
    const Site stage = room.At({0, 0, 2.5f});
    stage.Near().Lathe({{3.7f, 0}, {3.5f, kHeight - 0.04f}, {0, kHeight - 0.04f}}, kBlue, 32);
    // The turntable's rim begins at 0.16 - 0.05 = 0.11, under the top of the base at 0.12, so no
    // gap shows between the two.
    stage.At({0, kHeight, 0})
        .Moving("Turntable", true)
        .Near()
        .Lathe({{3.3f, -0.05f}, {3.25f, 0}, {0, 0}}, kChalk.Shaded(0.85f), 32);
    stage.Viewpoint("DealershipCamera", {-2.4f, 2.1f, -6.6f}, {0, 0.7f, 0});
    room.Anchor("DealershipZone", {0, 0, -4});

    const Site back = room.At({0, 0, kSize.z / 2 - kWallThickness});
    // Local z 0 is the inner face of the back wall. The board is 0.2 thick and centred at -0.1, so
    // it touches the wall, and the letters at -0.23 stand 3 cm in front of it.
    back.Near().Block({0, 0, -0.1f}, {11, 4.6f, 0.2f}, kNavy, 0.05f);
    Letter(back, {0, 3.5f, -0.23f}, {7, 1.2f}, {"car", "SignDealership"});
    for (const float side : {-1.f, 1.f}) {
        CarPrint(back.At({side * 8.6f, 2.8f, -0.02f}), side < 0 ? kRed : kTeal, 2.6f);
        PotPlant(back.At({side * 6.1f, 0, -0.7f}));
        PotPlant(room.At({side * 2.9f, 0, -7}));
    }
    Counter(room.At({8.5f, 0, 1}, 90), 3.4f, kBlue);
    Sofa(room.At({-10.9f, 0, 1}, -90));
    Table(room.At({-9.3f, 0, 1}, 90), {1.3f, 0.42f, 0.7f});
    Rug(room.At({-9.5f, 0, 1}), {3, 4}, kMist);
}

} // namespace

void BuildDealership(const Site& town) {
    const Site street = town.At({-24, 0, -58}, 180).Group("Dealership");
    street.Pave(Surface::Paving, {{-14, 0}, {14, kForecourt}}, kChalk);
    street.Anchor("DealershipSpawn", {-7, 0, 5}, 180);
    street.MarkFrame({-7, 0, 5}, {3.4f, 6}, kBlue);
    street.Anchor("DealershipExit", {-3.6f, 0, 7}, -120);
    for (const float x : Spread(6, 12, 3)) Flag(street.At({x, 0, 1}), kBlue);
    FlowerBed(street.At({7.5f, 0, kForecourt - 1}), {6, 1});
    Signpost(street.At({-13, 0, 2.6f}, 90), kBlue, {"car", "SignDealership"});

    // Half the hall's depth is added to the forecourt, 11 + 8 = 19, so the front wall begins where
    // the paving ends.
    const Site site = street.At({0, 0, kForecourt + kSize.z / 2});
    // The openings of the front must not meet: the left window spans -11.2 to -2.8 and the doorway
    // -1.9 to 1.9, in a wall that ends at 12 on either side.
    const Hall hall{.size = kSize,
                    .look = {.outside = kChalk, .plinth = kSlate, .trim = kNavy, .dado = kStone},
                    .front = {{-7, kShowWindow, 0.4f}, {0, kDoorway}, {7, kShowWindow, 0.4f}},
                    .right = WindowRow(1, 0, kShowWindow, 1.3f),
                    .left = WindowRow(1, 0, kShowWindow, 1.3f),
                    .floor = Surface::Paving};
    BuildHall(site, hall);
    FlatRoof(site, hall);
    Trusses(site, hall, 2, 3);
    site.Shell().Box({0, 4.1f, -kSize.z / 2 - 0.7f}, {kSize.x + 0.6f, 0.24f, 1.6f}, kBlue, 0.06f);
    Signboard(site, {0, 5.3f, -kSize.z / 2 - 0.35f}, {10, 1.7f}, kBlue, {"car", "SignDealership"});
    // The name has to match the one in AddTownDoors, which requires it. The doors stand 8 cm
    // behind the inner face of the front wall, so that the leaves can slide past it.
    SlidingDoors(site.At({0, 0, kWallThickness + 0.08f - kSize.z / 2}), "DealershipDoors", kDoorway, kNavy);
    site.Volume("DealershipVolume", {}, kSize);
    Showroom(site.Separate("Fittings"));
}
