/*
 * Builds the open yard between the halls: asphalt, a gate, lock-up garages, walls, paint, clutter
 * and plants. The yard's group isn't moved, so positions given to `site` are town coordinates,
 * while the garages and the gate are built in frames of their own. The paint relies on small
 * differences in height where marks overlap.
 */
#include "content/world/pieces/hall.h"
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

// The lock-ups that bought cars come out of.
void CarGarage(const Site& front) {
    const Hall hall{.size = {14, 4, 7}, .look = {.outside = kSand, .plinth = kBrick, .trim = kSlate}};
    const Site middle = front.At({0, 0, hall.size.z / 2});
    // One closed block with a single collider. The doors are only shapes on its front, so nothing
    // can go inside.
    middle.Shell().Block({}, hall.size, hall.look.outside);
    middle.Solid({}, hall.size);
    middle.ShadeAround({}, {hall.size.x, hall.size.z}, 0.8f);
    FlatRoof(middle, hall);
    for (const float x : Spread(-4.4f, 4.4f, 3)) {
        front.Shell().Block({x, 0, 0}, {3.7f, 2.9f, 0.12f}, kChalk);
        // Five slats of 0.54 m fill the door from 0 to 2.7 m. From afar the single panel below, of
        // the same width and height, stands in for them, so change both together.
        for (const float y : Spread(0.27f, 2.43f, 5))
            front.Near().Box({x, y, -0.06f}, {3.4f, 0.54f, 0.1f}, kTeal, 0.03f);
        front.Far().Panel({x, 1.35f, -0.12f}, {3.4f, 2.7f}, kTeal);
    }
    Signboard(front, {0, 3.45f, -0.15f}, {4.6f, 0.92f}, kNavy, {"car", "SignGarage"});
    front.Anchor("GarageZone", {-4.4f, 0, -2});
    // The yaw of 180 points a car away from the doors. The painted frame has the same centre and
    // must move with the anchor.
    front.Anchor("GarageSpawn", {2.2f, 0, -5}, 180);
    front.MarkFrame({2.2f, 0, -5}, {3.4f, 6}, kChalk);
}

void Gate(const Site& gate) {
    for (const float x : {-7.f, 7.f}) {
        // The pillars leave 13.1 m between them, and they alone have colliders here; the beam
        // above is just a shape.
        gate.Shell().Block({x, 0, 0}, {0.9f, 5.6f, 0.9f}, kBrick, 0.08f);
        gate.Solid({x, 0, 0}, {0.9f, 5.6f, 0.9f});
    }
    gate.Shell().Box({0, 5.6f, 0}, {15.4f, 0.3f, 1.1f}, kSlate, 0.06f);
    for (const float yaw : {0.f, 180.f})
        Signboard(gate.At({}, yaw), {0, 6.4f, -0.05f}, {7.5f, 1.4f}, kNavy,
                  {"settings", "SignWorks", kSafetyYellow});
    // Ends at x -7.45, exactly the outer side of the pillar: -9.7 + 4.5 / 2. The longer wall
    // starts at 7.5 on the other side.
    LowWall(gate.At({-9.7f, 0, 0}), 4.5f, kBrick);
    LowWall(gate.At({19.5f, 0, 0}), 24, kBrick);
}

void Clutter(const Site& site) {
    ShippingContainer(site.At({-27, 0, -21}, 90), kBlue);
    ShippingContainer(site.At({-27, 0, -14}, 86), kTerracotta);
    // The pallet's x also serves as its yaw in degrees, which sets the three at slightly different
    // angles.
    for (const float x : {-10.6f, -8.8f, 9.6f}) LoadedPallet(site.At({x, 0, -5.2f}, x));
    Drum(site.At({-1.2f, 0, -28}), kBlue);
    Drum(site.At({-1.3f, 0, -28.8f}), kTeal);
    TyreStack(site.At({-1.2f, 0, -31}), 4);
    TyreStack(site.At({-1.2f, 0, -31.8f}), 2);
    for (const float x : {24.6f, 25.8f, 27.f}) TrafficCone(site.At({x, 0, -7}));
    for (const float z : Spread(-39, -27, 5)) site.Mark({22, 0, z}, {5, 0.12f}, kChalk);
    // The footpath from the workshop to the first line.
    for (const float z : Spread(-24.5f, -5.5f, 14))
        site.Mark({-17, 0, z}, {2.4f, 0.6f}, kChalk.Shaded(0.88f));
}

// The way from the gate to the halls, and a forecourt before each of their doors.
void Markings(const Site& site) {
    const Color paint = kChalk.Shaded(0.85f), apron = kConcrete.Shaded(0.88f);
    // The aprons lie 4 mm lower than the other paint, because the footpath's first and last
    // stripes cross them and would otherwise share their height.
    site.Mark({0, -0.004f, -5.75f}, {57, 3.5f}, apron);
    site.Mark({-13, -0.004f, -24.75f}, {22, 2.5f}, apron);
    for (const float z : Spread(-39, -19, 6)) site.Mark({10, 0, z}, {0.16f, 2}, paint);
    for (const float x : Spread(-12, 20, 9)) site.Mark({x, 0, -15}, {2, 0.16f}, paint);
    // The arrows keep to the right of the dashed lines: at x 13 one points in from the gate, and
    // at x 7 one points back out.
    for (const auto& [spot, yaw] :
         {std::pair(Vec3(13, 0, -32), 0.f), {{7, 0, -32}, 180}, {{-4, 0, -18}, 90}, {{-4, 0, -12}, -90}}) {
        const Site arrow = site.At(spot, yaw);
        arrow.Mark({0, 0, -1}, {0.3f, 2}, paint);
        arrow.Shell().At({0, 0.008f, 0}).Face({Vec3(-0.6f, 0, 0), Vec3(0, 0, 1.3f), Vec3(0.6f, 0, 0)}, paint);
    }
    for (const float x : {-9.f, 3.f, 16.f})
        site.Near().Disc({x, 0.008f, -10.5f}, 0.45f, kIron.Shaded(1.15f), kIron);
}

void Greenery(const Site& site) {
    for (const float x : {-6.6f, 6.6f, 12.2f}) FlowerBed(site.At({x, 0, -4.6f}), {2, 0.9f});
    for (const float z : {-34.f, -39.f}) {
        FlowerBed(site.At({0.2f, 0, z}), {2, 2});
        Tree(site.At({0.2f, 0, z}));
    }
    ParkBench(site.At({-4.2f, 0, -25.4f}, 180));
    for (const float z : Spread(-38, -30, 3)) Flag(site.At({26, 0, z}), kNavy);
}

} // namespace

void BuildYard(const Site& town) {
    const Site site = town.Group("Yard");
    site.Pave(Surface::Asphalt, {{-30, -26}, {32, -4}}, kWhite);
    site.Pave(Surface::Asphalt, {{-2, -42}, {25, -26}}, kWhite);
    site.Anchor("YardCentre", {4, 0, -16});
    CarGarage(site.At({32, 0, -16}, 90));
    Gate(site.At({10, 0, -41.5f}));
    Clutter(site);
    Markings(site);
    Greenery(site);

    for (const float side : {-1.f, 1.f}) {
        // The wall at positive x runs from z -41.5 to 41.5. The other is shorter and centred at z
        // 6, so it runs from -29 to 41.
        LowWall(site.At({side * 41.5f, 0, side > 0 ? 0 : 6}, 90), side > 0 ? 83 : 70, kBrick);
        for (const float z : Spread(0, 36, 4)) Tree(site.At({side * 36, 0, z}));
    }
    for (const Vec3 spot : {Vec3(-36, 0, -22), Vec3(-35, 0, -11), Vec3(29, 0, -30)}) Tree(site.At(spot));
    // Repeat gives 1, 0, 1, 0, 1 for x 27 to 39, so the bushes zigzag between z -26 and -25.
    for (const float x : Spread(27, 39, 5)) Bush(site.At({x, 0, -25 - Repeat(x, 2)}));
    StreetLamp(site.At({-1, 0, -25}, 180));
}
