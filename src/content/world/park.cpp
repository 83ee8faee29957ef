/*
 * Lays out a park as a paved square with a fountain, and four quarters that repeat one plan at
 * turns of 90 degrees. Quarter therefore describes a single path with what flanks it, and lawn
 * trees on one side only. The quarters share a seeded generator, so they differ in their trees yet
 * come out alike on each run.
 */
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"
#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "engine/core/random.h"

using namespace Palette;
using RoadPlan::kLotEdge;

namespace {

// Both are half widths: the square is 20 across and a path 4.
constexpr float kPlaza = 10, kHalfPath = 2;

void Fountain(const Site& site) {
    const Shaper stone = site.Shell(), water = stone.With(Finishes::Get().gloss);
    stone.Lathe({{4.2f, 0}, {4.2f, 0.55f}, {4.1f, 0.62f}, {3.75f, 0.62f}, {3.7f, 0.3f}}, kStone, 16);
    stone.Lathe({{0.8f, 0.3f},
                 {0.35f, 1.4f},
                 {1.7f, 1.9f},
                 {1.7f, 2.05f},
                 {0.25f, 2},
                 {0.2f, 2.9f},
                 {0.8f, 3.2f},
                 {0, 3.25f}},
                kChalk.Shaded(0.9f));
    // Lies between the basin's floor at 0.3 and its rim at 0.62, and reaches slightly into the
    // sloping wall so that no gap shows.
    water.Disc({0, 0.45f, 0}, 3.75f, kPaneSheen, kWater, 16);
    const Shaper spray = site.Near().With(Finishes::Get().glass);
    spray.Lathe({{2.1f, 0.45f}, {1.95f, 1.6f}, {1.7f, 2.07f}}, kPaneSheen.WithAlpha(0.3f));
    spray.Lathe({{1.1f, 2.05f}, {0.85f, 3.3f}, {0.35f, 3.9f}, {0, 3.6f}}, kWhite.WithAlpha(0.35f));
    // Three squares turned by 30 degrees stand in for a round solid. Together they reach between
    // 3.58 and 4.38 from the middle, around the basin's 4.2.
    for (const float yaw : {0.f, 30.f, 60.f}) site.At({}, yaw).Solid({}, {6.2f, 0.9f, 6.2f});
}

void Bandstand(const Site& site) {
    const Shaper pen = site.Shell();
    pen.Lathe({{4.4f, -0.02f}, {4.2f, 0.05f}, {0, 0.05f}}, kStone, 8, Shading::Faceted);
    pen.Lathe({{0, 3.6f}, {4.8f, 3.3f}, {4.8f, 3.5f}, {1.2f, 5}, {0, 6.2f}}, kTeal, 8, Shading::Faceted);
    for (const float bearing : Spread(22.5f, 337.5f, 8)) {
        const Site post = site.At({}, bearing).At({0, 0, 3.9f});
        // The underside of the roof is at about 3.36 here, so a post of 3.4 ends just inside it.
        post.Shell().Block({}, {0.22f, 3.4f, 0.22f}, kChalk);
        post.Solid({}, {0.22f, 3.4f, 0.22f});
    }
}

// The path that leads in from the south, and the lawn on its right.
void Quarter(const Site& site, RandomGenerator& chance) {
    site.Pave(Surface::Gravel, {{-kHalfPath, -kLotEdge}, {kHalfPath, -kPlaza}});
    for (const float side : {-1.f, 1.f}) {
        // Runs from 3 to kLotEdge - 1 on either side, which leaves 1 free beside the path and 1 at
        // the corner.
        Hedge(site.At({side * (kLotEdge + kHalfPath) / 2, 0, 0.6f - kLotEdge}), kLotEdge - kHalfPath - 2);
        FlowerBed(site.At({side * 6, 0, 0.8f - kPlaza}), {4, 1});
        // Staggered along the path, at z -25 and -19.
        ParkBench(site.At({side * (kHalfPath + 0.5f), 0, -22 + side * 3}, 90 * side));
        for (const float z : {-34.f, -16.f}) Tree(site.At({side * 5.5f, 0, z}));
    }
    StreetLamp(site.At({kHalfPath + 0.4f, 0, -28}, 90));
    // Only the right side needs groves, as the next quarter covers the left.
    for (const Vec3 spot : {Vec3(16, 0, -35), Vec3(35, 0, -17), Vec3(33, 0, -33)}) {
        const Site grove = site.At(spot + Vec3{chance.Between(-2, 2), 0, chance.Between(-2, 2)});
        if (chance.Chance(0.35f)) Pine(grove);
        else Tree(grove);
        Bush(grove.At({-3, 0, 2}));
    }
}

} // namespace

void BuildPark(const Site& town) {
    const Site site = town.At({-RoadPlan::kBlockPitch, 0, 0}).Group("Park");
    RandomGenerator chance(6);
    site.Pave(Surface::Paving, {Vec2(-kPlaza), Vec2(kPlaza)}, kChalk);
    Fountain(site);
    Bandstand(site.At({-20, 0, 20}));
    // Must share the bandstand's position, because the wear is measured from the lawn's middle.
    BuildTroddenLawn(site.At({-20, 0, 20}));
    for (const float bearing : Spread(0, 270, 4)) Quarter(site.At({}, bearing), chance);
    Signpost(site.At({kLotEdge - 2.5f, 0, 0}, 90), kPine, {"tree", "SignPark"});
}
