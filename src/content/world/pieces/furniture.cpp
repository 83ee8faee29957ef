/*
 * Builds the pieces out of simple shapes in the local space of a Site: what is seen goes to a
 * Shaper, mostly the one from Near(), and what blocks the way to Solid or SolidBlock. A Block
 * stands on the point it is given while a Box is centred on it, so the heights of Boxes allow for
 * half their thickness. Fronts look towards -z, and BothSides repeats a part mirrored in x. Chair
 * is built on Table, and Sideboard and Kitchen on Cupboard; nothing is kept between calls.
 */
#include "content/world/pieces/furniture.h"

#include "engine/core/random.h"

using namespace Palette;

namespace {

// Shares the front, less 0.03 m at either end, evenly among the doors, centred about x = 0. For
// 2.8 m and 4 doors, `width` is 0.685 and the doors stand at about -1.03, -0.34, 0.34 and 1.03.
// `doors` is a divisor, so it must be at least 1.
void Cupboard(const Site& site, Vec3 size, int doors, Color color) {
    site.SolidBlock({}, size, color.Shaded(0.88f));
    const float width = (size.x - 0.06f) / float(doors), reach = width * float(doors - 1) / 2;
    for (const float x : Spread(-reach, reach, doors)) {
        const Shaper door = site.Near().At({x, size.y / 2 + 0.02f, -size.z / 2});
        door.Box({}, {width - 0.03f, size.y - 0.14f, 0.03f}, color);
        // The handle sits 0.28 of the height above the door's middle, capped at 0.2 m: 0.18 m for
        // a height of 0.65 m, 0.2 m for 1.85 m.
        door.Box({0, std::min(size.y * 0.28f, 0.2f), -0.03f}, {0.14f, 0.025f, 0.03f}, kIron);
    }
}

} // namespace

void Bed(const Site& site) {
    site.SolidBlock({}, {1.6f, 0.32f, 2.1f}, kDarkWood);
    const Shaper pen = site.Near();
    pen.Block({0, 0, 1.03f}, {1.7f, 0.95f, 0.08f}, kDarkWood, 0.03f);
    pen.Block({0, 0.32f, 0}, {1.5f, 0.18f, 2}, kChalk, 0.06f);
    // Wider than the mattress and sunk below its top at 0.5 m, so that it wraps the sides. It ends
    // at z = 0.44, which leaves the head end bare for the pillows.
    pen.Block({0, 0.28f, -0.3f}, {1.62f, 0.28f, 1.48f}, kBlue, 0.08f);
    for (const Shaper& side : pen.BothSides())
        side.Box({0.37f, 0.56f, 0.72f}, {0.6f, 0.14f, 0.38f}, kChalk, 0.06f);
    site.ShadeAround({}, {1.6f, 2.1f}, 0.25f);
}

void Sofa(const Site& site) {
    site.SolidBlock({}, {2.2f, 0.3f, 0.9f}, kTeal.Shaded(0.85f), 0.04f);
    for (const Shaper& side : site.Near().BothSides()) {
        side.Block({1.1f, 0, 0}, {0.24f, 0.62f, 0.94f}, kTeal, 0.07f);
        side.Block({0.49f, 0.3f, -0.05f}, {0.96f, 0.16f, 0.82f}, kTeal, 0.05f);
        side.Block({0.49f, 0.3f, 0.33f}, {0.96f, 0.58f, 0.26f}, kTeal, 0.08f);
        side.At({0.75f, 0.62f, 0.1f}, Euler(20, 20, 0)).Box({}, {0.38f, 0.38f, 0.12f}, kSand, 0.05f);
    }
    site.ShadeAround({}, {2.4f, 0.9f}, 0.3f);
}

void Chair(const Site& site) {
    // The seat is a small table. Its solid box ends at the seat, so the back above it is for show.
    Table(site, {0.44f, 0.46f, 0.44f});
    site.Near().Block({0, 0.46f, 0.2f}, {0.44f, 0.46f, 0.04f}, kWood, 0.015f);
}

void Table(const Site& site, Vec3 size) {
    site.Near().Box({0, size.y - 0.025f, 0}, {size.x, 0.05f, size.z}, kWood.Shaded(1.15f), 0.015f);
    for (const Shaper& side : site.Near().BothSides()) {
        for (const float z : {0.05f - size.z / 2, size.z / 2 - 0.05f})
            side.Block({size.x / 2 - 0.05f, 0, z}, {0.05f, size.y - 0.05f, 0.05f}, kDarkWood);
    }
    // One box for the whole table, so the space between the legs is blocked too.
    site.Solid({}, size);
}

void Sideboard(const Site& site, float width) {
    // Gives a door to roughly each 0.6 m: 1.7 m makes 3. From 0.3 m down the count may round to 0,
    // which Cupboard cannot take.
    Cupboard(site, {width, 0.65f, 0.45f}, RoundToInt(width / 0.6f), kWood);
}

void Wardrobe(const Site& site, std::string name) {
    constexpr Vec3 kSize{1.7f, 2.1f, 0.6f};
    constexpr float kInset = 0.05f, kLeaf = 0.03f;
    constexpr Color kClothes[] = {kRed, kNavy, kSand, kTeal, kChalk, kBlue};
    const Shaper pen = site.Near();
    // The body stops 0.1 m short of the front, at z = -0.2, which leaves room for the rail, the
    // clothes and the closed doors.
    pen.Block({0, 0, kInset}, kSize - Vec3(0, 0, 2 * kInset), kWood.Shaded(0.88f), 0.02f);
    pen.Box({0, kSize.y - 0.02f, 0}, {kSize.x, 0.04f, kSize.z}, kWood, 0.01f);
    pen.Beam({-0.75f, 1.75f, -0.23f}, {0.75f, 1.75f, -0.23f}, Vec2(0.025f), kIron);
    for (int i = 0; i < 6; ++i) {
        const float x = -0.62f + 0.25f * float(i), length = i % 2 ? 0.9f : 1.1f;
        pen.Block({x, 1.72f - length, -kSize.z / 2 + kInset + 0.04f}, {0.2f, length, 0.08f}, kClothes[i],
                  0.02f);
    }
    site.Solid({0, 0, kInset}, kSize - Vec3(0, 0, 2 * kInset));

    const Site doors = site.Group(std::move(name));
    const Vec3 leaf(kSize.x / 2 - 0.02f, kSize.y - 0.12f, kLeaf);
    for (const auto& [side, leafName] : {std::pair{-1.f, "LeftDoor"}, {1.f, "RightDoor"}}) {
        // The origin of each leaf is its hinge at the outer edge, and `middle` lies half a leaf
        // inwards from there, so turning the leaf about its own origin swings it like a door.
        const Site door = doors.At({side * kSize.x / 2, 0.06f, -kSize.z / 2}).Moving(leafName);
        const Vec3 middle(-side * leaf.x / 2, leaf.y / 2, 0);
        door.Near().Box(middle, leaf, kWood, 0.01f);
        door.Near().Box(middle + Vec3(-side * (leaf.x / 2 - 0.08f), 0, -kLeaf), {0.025f, 0.18f, 0.03f},
                        kIron);
        // Solid wants the middle of the base, hence half the height is taken off.
        door.Solid(middle - Vec3(0, leaf.y / 2, 0), leaf);
    }
}

void Bookcase(const Site& site) {
    constexpr Color kCovers[] = {kRed, kNavy, kTeal, kSand, kChalk, kOrange};
    // The seed is fixed, so each bookcase holds the same books.
    RandomGenerator chance(2);
    const Shaper pen = site.Near();
    pen.Block({0, 0, 0.16f}, {1.6f, 2, 0.04f}, kDarkWood);
    for (const Shaper& side : pen.BothSides()) side.Block({0.8f, 0, 0}, {0.05f, 2.02f, 0.36f}, kWood);
    for (const float y : Spread(0.08f, 1.98f, 5)) pen.Box({0, y, 0}, {1.6f, 0.04f, 0.34f}, kWood);
    // These rows are the tops of the lower four shelves: 0.1 is the shelf at 0.08 plus half its
    // thickness. Shelves are 0.475 m apart, which leaves 0.435 m clear for books of up to 0.37 m.
    for (const float y : Spread(0.1f, 1.525f, 4)) {
        for (const float x : Spread(-0.68f, 0.68f, 12)) {
            const Vec3 book(0.11f, chance.Between(0.24f, 0.37f), 0.24f);
            if (chance.Chance(0.75f)) pen.Block({x, y, 0}, book, chance.Pick(kCovers));
        }
    }
    site.Solid({}, {1.6f, 2, 0.36f});
}

void Kitchen(const Site& site) {
    Cupboard(site, {2.8f, 0.88f, 0.62f}, 4, kMist);
    Cupboard(site.At({0, 1.55f, 0.14f}), {2.8f, 0.75f, 0.36f}, 4, kChalk);
    Cupboard(site.At({-1.82f, 0, 0}), {0.75f, 1.85f, 0.66f}, 1, kChalk);
    // The worktop's upper face is y = 0 for what lies on it; its underside meets the cupboards at
    // 0.88 m. Patches are raised by 0.005 m so as not to flicker against it.
    const Shaper top = site.Near().At({0, 0.92f, 0});
    top.Box({0, -0.02f, 0}, {2.86f, 0.04f, 0.68f}, kDarkWood, 0.01f);
    top.Patch({0.8f, 0.005f, 0}, {0.62f, 0.5f}, kRubber);
    top.At({0.7f, 0, 0}).Lathe({{0.13f, 0}, {0.13f, 0.14f}, {0, 0.18f}}, kRed, 8);
    top.Patch({-0.6f, 0.005f, 0}, {0.6f, 0.42f}, kSteel);
    top.Beam({-0.6f, 0, 0.25f}, {-0.6f, 0.28f, 0.12f}, {0.03f, 0.03f}, kSteel);
}

void Rug(const Site& site, Vec2 size, Color color) {
    site.Near().Patch({0, 0.004f, 0}, size, color.Shaded(0.8f));
    // Each layer lies 0.002 m above the last to keep them from flickering. A rug of 2 by 3 m gets
    // a cream field of 1.75 by 2.75 m and an inner one of 1.6 by 2.6 m.
    site.Near().Patch({0, 0.006f, 0}, size - 0.25f, kCream.Shaded(0.9f));
    site.Near().Patch({0, 0.008f, 0}, size - 0.4f, color.Shaded(0.9f));
}

void FloorLamp(const Site& site) {
    site.Near().Lathe({{0.18f, 0}, {0.02f, 0.05f}, {0.02f, 1.4f}}, kIron, 8);
    site.Near()
        .With(Finishes::Get().lamp)
        .Lathe({{0, 1.4f}, {0.26f, 1.35f}, {0.16f, 1.72f}, {0, 1.72f}}, kLampLight, 10);
}

void CeilingLight(const Site& site) {
    site.Roof().Lathe({{0, -0.06f}, {0.36f, -0.06f}, {0.36f, 0}}, kDarkWood);
    site.Roof().With(Finishes::Get().lamp).Lathe({{0, -0.18f}, {0.22f, -0.15f}, {0.32f, -0.06f}}, kLampLight);
}

void CarPrint(const Site& site, Color paint, float scale) {
    // Depth is left unscaled, so the thin layers of the picture, 0.005 m apart from the frame's
    // face at -0.03 to the wheels at -0.05, keep their distances at any scale.
    const Shaper frame = site.Near().Scaled({scale, scale, 1}), print = frame.With(Finishes::Get().lamp);
    frame.Box({}, {1.2f, 0.8f, 0.06f}, kDarkWood);
    print.Panel({0, 0, -0.035f}, {1.1f, 0.7f}, kChalk, kPaneSheen);
    print.Panel({0, -0.27f, -0.04f}, {1.1f, 0.16f}, kStone);
    print.At({0, -0.14f, -0.045f})
        .Extrude({{-0.44f, 0},
                  {-0.43f, 0.14f},
                  {-0.3f, 0.16f},
                  {-0.19f, 0.28f},
                  {0.08f, 0.28f},
                  {0.21f, 0.16f},
                  {0.42f, 0.12f},
                  {0.45f, 0}},
                 0.002f, paint);
    print.Face({Vec3(-0.25f, 0.02f, -0.05f), Vec3(-0.175f, 0.115f, -0.05f), Vec3(0.07f, 0.115f, -0.05f),
                Vec3(0.16f, 0.02f, -0.05f)},
               kPane);
    for (const Shaper& side : print.BothSides())
        side.At({0.26f, -0.14f, -0.05f}, Euler(-90, 0, 0)).Disc({}, 0.075f, kSteel, kRubber);
}
