/*
 * Builds the furniture and stock of a workshop, mostly as drawn shapes with one plain collider
 * around the whole. Larger pieces are put together from smaller ones: a stocked rack fills a bare
 * rack with cartons, and a loaded pallet puts them on a pallet. kPalletHeight ties these together,
 * as goods are placed at that height and both the pallet and the lowest board end there. Fronts
 * face -z, which is where labels, handles and screens are.
 */
#include "content/world/pieces/workshop_props.h"

#include "engine/core/random.h"

using namespace Palette;

namespace {

constexpr float kTyreWidth = 0.23f;

void Carton(const Shaper& pen, Vec3 size, Color color) {
    pen.Block({}, size, color);
    // The label sits 5 mm in front of the face, as two surfaces in one plane would flicker. It
    // scales with the carton: 0.58 by 0.55 gets a label of about 0.26 by 0.17.
    pen.Panel({0, size.y * 0.55f, -size.z / 2 - 0.005f}, Vec2(size) * Vec2(0.45f, 0.3f), kChalk);
}

void ToolBoard(const Shaper& pen) {
    pen.Box({}, {2.3f, 1, 0.04f}, kCardboard);
    for (int i = 0; i < 5; ++i) {
        const float length = 0.25f + 0.06f * float(i);
        const Shaper spanner = pen.At({-0.95f + 0.16f * float(i), 0.32f, -0.03f});
        // Hung by the top: the panel's middle drops by half the length, so spanners from 0.25 to
        // 0.49 long line up at the same height.
        spanner.Panel({0, -length / 2, 0}, {0.035f, length}, kIron);
        spanner.Panel({}, {0.09f, 0.07f}, kIron);
        pen.Panel({0.1f + 0.1f * float(i), 0.22f, -0.03f}, {0.045f, 0.16f}, i % 2 ? kBlue : kRed);
        pen.Panel({0.1f + 0.1f * float(i), 0.04f, -0.03f}, {0.014f, 0.2f}, kIron);
    }
    pen.Box({0.85f, 0, -0.04f}, {0.04f, 0.5f, 0.03f}, kDarkWood);
    pen.Box({0.85f, 0.26f, -0.05f}, {0.22f, 0.09f, 0.06f}, kIron);
}

} // namespace

void Workbench(const Site& site) {
    const Shaper pen = site.Near();
    pen.Box({0, kBenchHeight - 0.035f, 0}, {2.4f, 0.07f, 0.8f}, kWood, 0.015f);
    pen.Block({0.8f, 0, 0}, {0.7f, kBenchHeight - 0.07f, 0.7f}, kSlate);
    for (const float y : Spread(0.18f, 0.68f, 3)) pen.Box({0.8f, y, -0.36f}, {0.35f, 0.03f, 0.03f}, kSteel);
    pen.Block({-1.1f, 0, 0}, {0.07f, kBenchHeight - 0.07f, 0.7f}, kSlate);
    pen.Block({-0.95f, kBenchHeight, -0.25f}, {0.16f, 0.16f, 0.3f}, kBlue, 0.03f);
    ToolBoard(pen.At({0, 1.6f, 0.38f}));
    site.Solid({}, {2.4f, kBenchHeight, 0.8f});
    site.ShadeAround({}, {2.2f, 0.6f}, 0.3f);
}

void ToolChest(const Site& site, Color color) {
    site.SolidBlock({0, 0.08f, 0}, {0.95f, 0.95f, 0.52f}, color, 0.03f);
    const Shaper pen = site.Near();
    pen.Block({}, {0.8f, 0.08f, 0.4f}, kRubber);
    for (const float y : Spread(0.28f, 0.88f, 4)) pen.Box({0, y, -0.27f}, {0.75f, 0.03f, 0.03f}, kSteel);
}

void Lockers(const Site& site, int count, Color color) {
    const float width = 0.5f * float(count);
    site.SolidBlock({}, {width + 0.06f, 1.9f, 0.5f}, color.Shaded(0.75f));
    // Door middles lie 0.5 apart, and the outer ones half a door in from the ends: three lockers
    // are 1.5 wide with doors at -0.5, 0 and 0.5.
    for (const float x : Spread(0.25f - width / 2, width / 2 - 0.25f, count)) {
        const Shaper door = site.Near().At({x, 1, -0.26f});
        door.Panel({}, {0.45f, 1.68f}, color);
        door.Panel({0.15f, 0, -0.01f}, {0.03f, 0.16f}, kChalk);
        for (const float y : Spread(0.55f, 0.69f, 3)) door.Panel({0, y, -0.01f}, {0.28f, 0.025f}, kIron);
    }
}

// Adds no collider, so a caller that wants the rack to be solid calls Solid itself, as StockedRack
// does.
void Rack(const Site& site, Vec3 size, int boards, Color color) {
    const Shaper pen = site.Near();
    for (const Shaper& side : pen.BothSides()) {
        for (const float z : {-size.z / 2, size.z / 2})
            side.Block({size.x / 2, 0, z}, {0.08f, size.y, 0.08f}, color);
    }
    // Box is placed by its middle, so taking off half the thickness of 0.08 puts the top of a
    // board level with what stands on it. With a height of 2.4 and four boards the tops are at
    // 0.14, 0.74, 1.34 and 1.94; none closes the rack at the top.
    for (int i = 0; i < boards; ++i)
        pen.Box({0, kPalletHeight - 0.04f + size.y * float(i) / float(boards), 0}, {size.x, 0.08f, size.z},
                kSteel);
    site.ShadeAround({}, {size.x, size.z}, 0.3f);
}

void StockedRack(const Site& site, Vec3 size) {
    constexpr Color kGoods[] = {kCardboard, kCardboard, kCardboard, kWood, kRed, kBlue, kTeal, kSlate};
    // Seeded from the place in the town, so a rack holds the same goods on every build, and moving
    // it may change them. The order of the draws below matters too: an added or dropped one
    // changes all the goods after it.
    RandomGenerator chance(std::uint64_t(RoundToInt(site.Position().x * 31 + site.Position().z * 977)));
    // At least 0.6 of height for each board, and four boards at most: a rack 2 high gets int(3.33)
    // = 3, with room for 0.67 above each.
    const int boards = std::min(4, int(size.y / 0.6f));
    const float room = size.y / float(boards);
    Rack(site, size, boards, kNavy);
    for (int board = 0; board < boards; ++board) {
        // Cartons keep 0.6 of a room's height from the ends. A rack 3 long with a room of 0.67
        // gets int(4.5) = 4 places from -1.1 to 1.1, 0.73 apart, while the widest carton is 0.6.
        for (const float x : Spread(room * 0.6f - size.x / 2, size.x / 2 - room * 0.6f, int(size.x / room))) {
            const Vec3 carton{room * chance.Between(0.55f, 0.9f), room * chance.Between(0.4f, 0.75f),
                              size.z * 0.8f};
            // About one place in seven stays empty.
            if (chance.Chance(0.85f))
                Carton(site.Near().At({x, kPalletHeight + room * float(board), 0}), carton,
                       chance.Pick(kGoods));
        }
    }
    site.Solid({}, size);
}

void Pallet(const Site& site) {
    const Shaper pen = site.Near();
    for (const float x : Spread(-0.6f, 0.6f, 3))
        pen.Block({x, 0, 0}, {0.12f, kPalletHeight - 0.03f, 1.3f}, kDarkWood);
    // The slats lie on the bearers and end exactly at kPalletHeight.
    for (const float z : Spread(-0.53f, 0.53f, 4))
        pen.Block({0, kPalletHeight - 0.03f, z}, {1.35f, 0.03f, 0.26f}, kWood);
}

void LoadedPallet(const Site& site) {
    Pallet(site);
    const Shaper pen = site.Near().At(kUp * kPalletHeight);
    for (const float x : {-0.31f, 0.31f}) Carton(pen.At({x, 0, 0}), {0.58f, 0.55f, 1.1f}, kCardboard);
    Carton(pen.At({0.1f, 0.55f, 0}, 14), {0.7f, 0.45f, 0.7f}, kCardboard.Shaded(1.08f));
    site.Solid({}, {1.3f, 1.1f, 1.3f});
}

void Tyre(const Shaper& pen) {
    // The outline climbs the outer wall, crosses the top and goes down the hole. The underside
    // stays open, as the tyre lies on it.
    pen.Lathe({{0.29f, 0},
               {0.35f, 0.05f},
               {0.35f, kTyreWidth - 0.05f},
               {0.29f, kTyreWidth},
               {0.19f, kTyreWidth - 0.02f},
               {0.19f, 0}},
              kRubber.Shaded(1.3f), 10);
}

void TyreStack(const Site& site, int count, Color top) {
    for (int i = 0; i < count; ++i) Tyre(site.Near().At({0.025f * float(i % 2), kTyreWidth * float(i), 0}));
    const float height = kTyreWidth * float(count);
    // The band goes around the top tyre, from 0.18 to 0.05 below its upper face. Its radius of
    // 0.38 just clears a tyre that is shifted sideways, 0.35 + 0.025. Plain rubber means no band.
    if (top != kRubber) site.Near().Lathe({{0.38f, height - 0.18f}, {0.38f, height - 0.05f}}, top, 10);
    site.Solid({}, {0.62f, height, 0.62f});
}

void Drum(const Site& site, Color color) {
    const Shaper pen = site.Near();
    // The outline turns inwards at the rim and drops 3 cm, which leaves the lid sunken.
    pen.Lathe({{0.29f, 0}, {0.29f, 0.88f}, {0.26f, 0.88f}, {0.26f, 0.85f}, {0, 0.85f}}, color, 10);
    for (const float y : {0.28f, 0.57f})
        pen.Lathe({{0.305f, y}, {0.305f, y + 0.035f}}, color.Shaded(0.72f), 10);
    site.Solid({}, {0.54f, 0.88f, 0.54f});
}

void GasBottles(const Site& site) {
    for (const auto [x, color] : {std::pair(-0.16f, kTeal), {0.16f, kRed}}) {
        const Shaper pen = site.Near().At({x, 0, 0});
        pen.Lathe({{0.13f, 0}, {0.13f, 1.15f}, {0.04f, 1.32f}}, color, 8);
        pen.Block({0, 1.3f, 0}, {0.09f, 0.12f, 0.09f}, kSteel);
    }
    site.Near().Box({0, 0.85f, 0}, {0.62f, 0.05f, 0.29f}, kIron);
    site.Solid({}, {0.6f, 1.3f, 0.3f});
}

void Counter(const Site& site, float width, Color color) {
    site.SolidBlock({}, {width, 1, 0.7f}, color, 0.04f);
    const Shaper pen = site.Near();
    pen.Box({0, 1.02f, 0}, {width + 0.12f, 0.06f, 0.84f}, kChalk, 0.015f);
    pen.Block({0, 1.05f, 0.1f}, {0.08f, 0.2f, 0.06f}, kIron);
    const Shaper screen = pen.At({0, 1.42f, 0.05f}, Euler(12, 0, 0));
    screen.Box({}, {0.66f, 0.42f, 0.04f}, kIron);
    screen.With(Finishes::Get().lamp).Panel({0, 0, -0.025f}, {0.6f, 0.36f}, kTeal, kPaneSheen);
    site.ShadeAround({}, {width, 0.7f}, 0.35f);
}

void ShippingContainer(const Site& site, Color color) {
    const Vec3 size(6, 2.6f, 2.45f);
    site.Shell().Block({}, size, color);
    // The ribs are slightly larger than the body, so they stand out 4 cm at the top, 5 cm at the
    // sides and 3 cm past the ends.
    for (const float x : Spread(-2.92f, 2.92f, 11))
        site.Near().Block({x, 0, 0}, {0.22f, size.y + 0.04f, size.z + 0.1f}, color.Shaded(0.88f));
    site.Solid({}, size);
}
