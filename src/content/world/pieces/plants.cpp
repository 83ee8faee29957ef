/*
 * Grows plants from a few coarse, mostly faceted shapes. Tree, Pine, Bush and FlowerBed seed their
 * own generator through ChanceAt, so a plant looks the same each time it is built in the same
 * place and changes when it is moved. Near() gets the detailed shape, and Far(), where it is used,
 * a much simpler one of like size and colour. Values are drawn in sequence, so an added draw
 * alters those after it.
 */
#include "content/world/pieces/plants.h"

#include "engine/core/random.h"

using namespace Palette;

namespace {

RandomGenerator ChanceAt(const Site& site) {
    return RandomGenerator(std::uint64_t(RoundToInt(site.Position().x * 731 + site.Position().z * 9173)));
}

Color Foliage(RandomGenerator& chance) {
    return Lerp(kLeaf, chance.Chance(0.5f) ? kPine : kSand, chance.Between(0, 0.35f));
}

} // namespace

void Tree(const Site& site) {
    RandomGenerator chance = ChanceAt(site);
    const Site turned = site.At({}, chance.Between(0, 360));
    const Vec3 scale(chance.Between(0.9f, 1.25f));
    const Color leaves = chance.Chance(0.12f) ? kBlossom : Foliage(chance);

    const Shaper near = turned.Near().Scaled(scale), far = turned.Far().Scaled(scale);
    // The trunk starts 0.1 m under the ground, which hides its foot where the ground is not quite
    // level.
    near.Lathe({{0.26f, -0.1f}, {0.13f, 3}}, kBark, 5);
    near.Ball({0, 4.4f, 0}, {1.9f, 1.8f, 1.9f}, leaves, 7, Shading::Faceted);
    near.Ball({1.2f, 3.4f, 0.3f}, Vec3(1.25f), leaves.Shaded(0.92f), 5, Shading::Faceted);
    near.Ball({-0.9f, 3.5f, -0.7f}, Vec3(1.3f), leaves.Shaded(1.06f), 5, Shading::Faceted);
    far.Lathe({{0.3f, 0}, {0, 5}}, kBark, 3);
    far.Ball({0, 4.2f, 0}, {2.25f, 1.9f, 2.25f}, leaves, 5, Shading::Faceted);
    // Made on `site`, not on the scaled shapes, so the trunk blocks the same space whatever the
    // tree's size.
    site.Solid({}, {0.4f, 3, 0.4f});
}

void Pine(const Site& site) {
    RandomGenerator chance = ChanceAt(site);
    const Vec3 scale(chance.Between(0.9f, 1.5f));
    const Color needles = kPine.Shaded(chance.Between(0.9f, 1.15f));
    const Shaper near = site.Near().Scaled(scale);
    near.Lathe({{0.25f, -0.1f}, {0.2f, 1.5f}}, kBark, 5);
    // Pairs of radius and height. The outline goes in and out again to make three tiers, each
    // lower rim hanging 0.1 m below the neck above which it spreads.
    near.Lathe({{0, 1.5f}, {2.1f, 1.3f}, {0.9f, 3.4f}, {1.6f, 3.3f}, {0.55f, 5.2f}, {1.1f, 5.1f}, {0, 7.4f}},
               needles, 6, Shading::Faceted);
    // One cone with the same tip and widest radius. It reaches down to 0.7 m as it has no trunk.
    site.Far().Scaled(scale).Lathe({{2.1f, 0.7f}, {0, 7.4f}}, needles, 5, Shading::Faceted);
    site.Solid({}, {0.5f, 3, 0.5f});
}

void Bush(const Site& site) {
    RandomGenerator chance = ChanceAt(site);
    const float size = chance.Between(0.6f, 0.95f);
    site.Near()
        .At({}, chance.Between(0, 360))
        .Ball({0, size * 0.5f, 0}, Vec3(1.1f, 0.9f, 1) * size, Foliage(chance), 6, Shading::Faceted);
}

void Hedge(const Site& site, float length) {
    const Vec3 size(length, 1.05f, 0.9f);
    // Uses no chance, so hedges laid end to end match.
    const Color leaves = Lerp(kLeaf, kPine, 0.5f);
    site.SolidBlock({0, -0.02f, 0}, size, leaves, 0.2f);
    site.Far().Block({}, size, leaves);
}

void FlowerBed(const Site& site, Vec2 size) {
    constexpr Color kPetals[] = {kRed, kBlossom, kChalk, kOrange, kPlum};
    RandomGenerator chance = ChanceAt(site);
    site.SolidBlock({0, -0.02f, 0}, {size.x, 0.4f, size.y}, kStone, 0.05f);
    const Shaper pen = site.Near();
    pen.Block({0, 0.38f, 0}, {size.x - 0.25f, 0.22f, size.y - 0.25f}, kLeaf, 0.15f);
    // Four flowers to the square metre, rounded down: a bed of 3 by 1 m gets 12. They keep 0.25 m
    // from the edges and start 0.02 m inside the leaves, whose top is at 0.6 m.
    for (int i = 0; i < int(size.x * size.y * 4); ++i) {
        const Vec2 at = Vec2{chance.Between(-0.5f, 0.5f), chance.Between(-0.5f, 0.5f)} * (size - 0.5f);
        pen.At({at.x, 0.58f, at.y}).Lathe({{0.13f, 0}, {0, 0.15f}}, chance.Pick(kPetals), 4);
    }
}

void PotPlant(const Site& site) {
    const Shaper pen = site.Near();
    pen.Lathe({{0.17f, 0}, {0.25f, 0.42f}, {0.2f, 0.42f}, {0, 0.36f}}, kTerracotta, 8);
    for (const float yaw : Spread(0, 300, 6))
        pen.At({0, 0.36f, 0}, Euler(12 + Repeat(yaw, 120) / 4, yaw, 0))
            .Ball({0, 0.45f, 0}, {0.15f, 0.5f, 0.05f}, kLeaf, 4, Shading::Faceted);
}
