/*
 * Lays out the waterfront and the lake in front of it, on a site turned so that its z points out
 * over the water and the ground ends at z = 0. The lake is only drawn; the basin adds what can be
 * felt there, a water volume, a floor and walls. Tall colliders that are not drawn close off the
 * rest of the lake and the far end of the basin, with railings or buoys to show where they stand.
 * Named anchors and volumes mark the spots for the ladder, lift, pads and diving deck. Heights
 * count from the ground, so the water and its bed are negative.
 */
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "content/world/town.h"

using namespace Palette;
using RoadPlan::kTownEdge;

// The quay's site is on the water's edge, and looks out over the lake along z.
namespace {

constexpr float kWaterLevel = -1, kBed = -6;
constexpr float kHalfBasin = 24, kBasinLength = 26, kPierWidth = 4;
constexpr float kHalfQuay = 45, kQuayDepth = 16, kLakeLength = 100;

void Lake(const Site& site) {
    const MaterialPtr water =
        MakeMaterial({.name = "Water", .smoothness = 0.85f, .seeThrough = true, .twoSided = true});
    const Shaper pen = site.Roof();
    const Vec2 size(2 * kTownEdge, kLakeLength);
    // Patches are placed by their middle, so half the length out makes them start at the shore.
    pen.With(water).Patch({0, kWaterLevel, kLakeLength / 2}, size, kWater.WithAlpha(0.72f));
    pen.Patch({0, kBed, kLakeLength / 2}, size, Lerp(kWater, kNavy, 0.4f));
    // The quay's wall below the ground, 6 high with its middle at -3. A panel shows towards -z,
    // hence the half turn to face the lake.
    pen.At({}, 180).Panel({0, kBed / 2, 0}, {size.x, -kBed}, kPine.Shaded(0.6f), kStone);
}

void Basin(const Site& site) {
    const Vec3 bed(0, kBed, kBasinLength / 2);
    // From the bed at -6 up to the water at -1, so the volume ends at the drawn surface. Change
    // either level and both follow.
    site.Volume("WaterVolume", bed, {2 * kHalfBasin, kWaterLevel - kBed, kBasinLength});
    site.Solid(bed - kUp, {2 * kHalfBasin, 1, kBasinLength});
    // The wall under the shore stops at -0.5. The paving's slab reaches from 0 down to -1, so the
    // two overlap and leave no gap to swim through.
    site.Solid({0, kBed, -1}, {2 * kHalfBasin, -kBed - 0.5f, 2});
    // Not drawn, and 24 above the ground, across the basin and both piers. The buoys below float
    // along it.
    site.Solid({0, kBed, kBasinLength + 1}, {2 * (kHalfBasin + kPierWidth), 30, 2});
    for (const float x : Spread(1 - kHalfBasin, kHalfBasin - 1, 16))
        site.Near().Ball({x, kWaterLevel, kBasinLength}, Vec3(0.35f), kOrange, 6);

    for (const float side : {-1.f, 1.f}) {
        const Site pier = site.At({side * (kHalfBasin + kPierWidth / 2), 0, kBasinLength / 2});
        // The body stops 3 cm short of the ground's height, as the planks paved over it have their
        // surface at 0 and must not share a plane with it.
        const Vec3 size(kPierWidth, -kBed - 0.03f, kBasinLength);
        pier.Shell().Block({0, kBed, 0}, size, kStone.Shaded(0.85f));
        pier.Solid({0, kBed, 0}, size);
        pier.Pave(Surface::Wood, {-Vec2(size.x, size.z) / 2.f, Vec2(size.x, size.z) / 2.f});
        // Railings run along x, so a quarter turn lays them along the pier. Only the outer side
        // has one; the side towards the basin stays open for jumping in.
        Railing(pier.At({side * (kPierWidth / 2 - 0.15f), 0, 0}, 90), kBasinLength, kChalk);
        pier.Solid({side * (kPierWidth / 2 + 0.5f), 0, 0}, {1, 30, kBasinLength});
    }
}

// Railings where the lake is not for swimming, and bollards that keep cars out of where it is.
void Waterfront(const Site& site) {
    // From the pier's outer edge at 28 to the town's edge at 200 leaves 172, so four railings of
    // 43 each. Their middles at 49.5, 92.5, 135.5 and 178.5 make them meet end to end.
    constexpr float kFrom = kHalfBasin + kPierWidth, kLength = (kTownEdge - kFrom) / 4;
    for (const float side : {-1.f, 1.f}) {
        for (const float x : Spread(kFrom + kLength / 2, kTownEdge - kLength / 2, 4)) {
            Railing(site.At({side * x, 0, -0.2f}), kLength, kChalk);
            site.Solid({side * x, 0, 0.5f}, {kLength, 30, 1});
        }
        for (const float x : Spread(kHalfQuay + 8, kTownEdge - 50, 6)) Tree(site.At({side * x, 0, -9}));
        ParkBench(site.At({side * 33, 0, -2.5f}, 180));
        StreetLamp(site.At({side * 30, 0, -1}));
    }
    // 35 gaps over 56 m put the posts 1.6 m apart, too narrow for a car but wide enough to walk
    // through.
    for (const float x : Spread(-kFrom, kFrom, 36)) Bollard(site.At({x, 0, -1.2f}), kIron);
}

void Ladder(const Site& site) {
    // The foot is 2.2 below the water, within a swimmer's reach. BuildQuay gives the ladder half a
    // turn, so -z here is towards the lake and the rungs stand clear of the wall.
    constexpr float kFoot = -3.2f;
    for (const Shaper& side : site.Near().BothSides())
        side.Rod({0.3f, kFoot, -0.12f}, {0.3f, 0.9f, -0.12f}, 0.035f, kSafetyYellow, 6);
    for (const float y : Spread(kFoot + 0.2f, 0, 11))
        site.Near().Beam({-0.3f, y, -0.12f}, {0.3f, y, -0.12f}, {0.04f, 0.04f}, kSafetyYellow);
    site.Volume("LadderVolume", {0, kFoot, -0.15f}, {0.8f, -kFoot, 0.3f});
}

void TeleportPad(const Site& site, int number) {
    site.Near().Lathe({{0.95f, 0}, {0.85f, 0.05f}, {0, 0.05f}}, kIron, 16);
    site.Near().With(Finishes::Get().lamp).Disc({0, 0.06f, 0}, 0.72f, kWhite, kPlum, 16);
    // The exit lies 1.8 along the pad's own z, outside its radius of 0.95. The pad at the end of
    // the pier is turned around, so that its exit leads back towards the shore.
    site.Group(Numbered("QuayTeleport", number)).Anchor("Exit", {0, 0.1f, 1.8f});
}

// A deck to dive from, with the lift at its back.
void DivingTower(const Site& site) {
    // The top of the deck is exactly at kLiftTravel, where its anchor and railings start. It runs
    // from -2 to 5 along z; with the tower at -3.6, the front reaches 1.4 out over the water.
    site.Shell().Box({0, kLiftTravel - 0.1f, 1.5f}, {3, 0.2f, 7}, kWood, 0.04f);
    site.Solid({0, kLiftTravel - 0.2f, 1.5f}, {3, 0.2f, 7});
    site.Anchor("DivingDeck", kUp * kLiftTravel);
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-1.8f, 1.8f})
            site.SolidBlock({x, 0, z}, {0.22f, kLiftTravel - 0.2f, 0.22f}, kNavy);
        Railing(site.At({x, kLiftTravel, 0}, 90), 3.8f, kChalk);
    }
    // The platform ends at -2.05, just short of the deck's back edge at -2, so it can pass. Its
    // collider is the first of a moving thing and therefore sits on LiftPlatform itself.
    site.At({0, 0, -3.3f}).Moving("LiftPlatform").SolidBlock({}, {2.5f, 0.1f, 2.5f}, kSafetyYellow, 0.04f);
    site.SolidBlock({1.6f, 0, -3.3f}, {0.16f, 1.1f, 0.16f}, kIron);
    const Site control = site.At({1.6f, 1.1f, -3.3f}, 90).Moving("LiftSwitch");
    control.SolidBlock({}, {0.36f, 0.42f, 0.22f}, kSafetyYellow, 0.03f);
    control.Near().Rod({0, 0.22f, -0.1f}, {0, 0.22f, -0.17f}, 0.09f, kRed);
}

void JumpPad(const Site& site) {
    site.Near().Lathe({{1.2f, 0}, {1.05f, 0.07f}, {0, 0.07f}}, kSafetyYellow, 16);
    site.Near().Disc({0, 0.08f, 0}, 0.85f, kBlue, kNavy, 16);
    site.Anchor("JumpPad");
}

void Lighthouse(const Site& site) {
    const Shaper pen = site.Shell();
    // Each band starts with the radius at which the one below ends: 1.5 to 1.38, then 1.38 to
    // 1.26, up to 1.02 at a height of 8.
    for (int i = 0; i < 4; ++i)
        pen.Lathe({{1.5f - 0.12f * float(i), 2.f * float(i)}, {1.38f - 0.12f * float(i), 2.f * float(i + 1)}},
                  i % 2 ? kRed : kChalk);
    pen.Lathe({{1, 7.8f}, {1.6f, 8.1f}, {1.6f, 8.3f}, {0, 8.3f}}, kIron);
    pen.Lathe({{0.8f, 8.3f}, {0.8f, 9.5f}}, kLampLight, 8);
    pen.Lathe({{0, 9.5f}, {1.15f, 9.5f}, {0, 10.6f}}, kRed, 8);
    site.Solid({}, {2.6f, 8, 2.6f});
}

void SailingBoat(const Site& site, Color paint) {
    const Shaper pen = site.Shell().At({0, kWaterLevel, 0});
    // One outline of the hull, scaled about the mast's side of the middle line and raised to `y`.
    // A scale of 0 shrinks it to a point, which is how the second loft closes the deck.
    const auto deck = [](float y, float scale) {
        Shaper::Ring ring{{-0.9f, 0, -3}, {0.9f, 0, -3}, {1.2f, 0, 0}, {0.8f, 0, 2},
                          {0, 0, 3.6f},   {-0.8f, 0, 2}, {-1.2f, 0, 0}};
        for (Vec3& point : ring) point = point * scale + kUp * y;
        return ring;
    };
    pen.Loft({deck(-0.2f, 0.75f), deck(0.7f, 1)}, paint.Shaded(0.8f), paint, Shading::Faceted);
    pen.Loft({deck(0.7f, 1), deck(0.75f, 0)}, kWood, kWood, Shading::Faceted);
    pen.Rod({0, 0.7f, 0.7f}, {0, 8, 0.7f}, 0.06f, kDarkWood, 5);
    // The turn by -90 lays the outline's x along the boat: negative values reach to the stern,
    // positive ones to the bow.
    pen.At({0, 0, 0.7f}, -90).Extrude({{-0.1f, 1.5f}, {-3.3f, 1.6f}, {-0.1f, 7.8f}}, 0.03f, kChalk);
    pen.At({0, 0, 0.7f}, -90).Extrude({{0.2f, 1.2f}, {2.7f, 1}, {0.1f, 6.8f}}, 0.03f, kCream);
}

} // namespace

void BuildQuay(const Site& town) {
    const Site site = town.At({0, 0, RoadPlan::kShore}, 180).Group("Quay");
    site.Pave(Surface::Paving, {{-kHalfQuay, -kQuayDepth}, {kHalfQuay, 0}});
    Lake(site.Separate("Lake"));
    Basin(site);
    Waterfront(site);
    Ladder(site.At({}, 180));
    DivingTower(site.At({12, 0, -3.6f}));
    JumpPad(site.At({-10, 0, -4}));
    TeleportPad(site.At({-18, 0, -8}), 0);
    TeleportPad(site.At({-kHalfBasin - kPierWidth / 2, 0, kBasinLength - 2}, 180), 1);
    Lighthouse(site.At({kHalfBasin + kPierWidth / 2, 0, kBasinLength - 2}));
    SailingBoat(site.At({-8, 0, 40}, 70), kRed);
    SailingBoat(site.At({42, 0, 20}, -30), kNavy);
    SailingBoat(site.At({-55, 0, 55}, 110), kTeal);
    ShippingContainer(site.At({-39, 0, -10}, 4), kTeal);
    LoadedPallet(site.At({-34, 0, -11}, 20));
    Signpost(site.At({22, 0, -14.5f}), kBlue, {"anchor", "SignQuay"});
}
