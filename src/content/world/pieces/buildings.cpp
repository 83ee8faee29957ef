/*
 * Builds the town's houses: terraced ones with or without a shop, and cottages with a garden. A
 * caller passes the middle of the plot's front edge, with the street at -z and the house growing
 * towards +z. Walls are solid blocks, and windows and doors are thin layers laid on their faces,
 * so each wall gets a frame whose -z points outwards. Nearly everything that varies comes from the
 * caller's generator, so adding or moving a draw changes this house and what is built after it.
 */
#include "content/world/pieces/buildings.h"

#include "content/world/pieces/hall.h"
#include "content/world/pieces/plants.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/street_furniture.h"

using namespace Palette;

namespace {

constexpr float kStorey = 3.1f;
constexpr Vec2 kWindow{1.2f, 1.55f};
constexpr Color kWalls[] = {kCream, kSand, kPeach, kBrick, kSage, kMist, kChalk};
constexpr Color kRoofs[] = {kTerracotta, kSlate, kBrick};
constexpr Color kPaints[] = {kRed, kTeal, kBlue, kNavy, kPine, kOrange};
constexpr Lettering kShops[] = {{"coffee", "SignCafe"},    {"cake-variant", "SignBakery"},
                                {"flower", "SignFlowers"}, {"book-open-variant", "SignBooks"},
                                {"pizza", "SignPizza"},    {"food-apple", "SignGrocer"}};

// The dark panes of the far model have no frame, so they are paler to give the same tone.
void Window(const Site& wall, Vec3 center, Vec2 size) {
    const Shaper pen = wall.Near().At(center);
    // The layers step outwards by 0.02, frame then pane then bars, so that none hides or flickers
    // against the next. The frame shows 0.11 around the pane.
    pen.Panel({0, 0, -0.03f}, size + 0.22f, kChalk);
    pen.Panel({0, 0, -0.05f}, size, kPane, Lerp(kPane, kPaneSheen, 0.7f));
    pen.Panel({0, 0, -0.07f}, {0.07f, size.y}, kChalk);
    pen.Panel({0, size.y * 0.2f, -0.07f}, {size.x, 0.06f}, kChalk);
    wall.Far().Panel(center - kForward * 0.08f, size, kPane, kPaneSheen);
}

// Storeys count from 0 and the upper limit is left out, so a first storey equal to the number of
// storeys gives no windows.
void Windows(const Site& wall, float width, int firstStorey, int storeys, bool withSills) {
    for (int storey = firstStorey; storey < storeys; ++storey) {
        for (const float x :
             Spread(1.9f - width / 2, width / 2 - 1.9f, int(width / (withSills ? 3 : 4.5f)))) {
            const Vec3 center(x, kStorey * float(storey) + 1.85f, 0);
            Window(wall, center, kWindow);
            if (withSills)
                wall.Near().Box(center - Vec3(0, kWindow.y / 2 + 0.14f, 0.08f), {1.6f, 0.1f, 0.2f}, kStone);
        }
    }
}

// `site` is in the middle of the floor.
void Body(const Site& site, Vec3 size, Color walls) {
    // Sunk by 0.02 and made taller by the same, so the top stays at size.y while no gap shows at
    // the ground.
    site.Shell().Block({0, -0.02f, 0}, size + kUp * 0.02f, walls);
    site.Near().Block({0, -0.02f, 0}, {size.x + 0.1f, 0.6f, size.z + 0.1f}, kStone.Shaded(0.9f));
    site.ShadeAround({}, {size.x, size.z}, 0.9f);
    site.Solid({}, size);
}

void Chimney(const Site& site, Vec3 foot) {
    site.Shell().Block(foot, {0.8f, 2, 0.7f}, kBrick);
    site.Near().Box(foot + kUp * 2.05f, {0.98f, 0.14f, 0.88f}, kStone);
}

void ShopFront(const Site& site, float width, RandomGenerator& chance) {
    const Color paint = chance.Pick(kPaints);
    site.Shell().Block({0, 0, -0.02f}, {width - 0.7f, 3.1f, 0.2f}, paint.Shaded(0.85f));
    // The face of the painted base: 0.02 plus half of its depth of 0.2.
    const Site front = site.At({0, 0, -0.12f});
    FrontDoor(front, paint);
    for (const float side : {-1.f, 1.f})
        Window(front, {side * (width / 4 + 0.15f), 1.55f, 0}, {width / 2 - 2.1f, 1.7f});
    Awning(front.At({0, 3.1f, 0}), width - 1, paint);
    Signboard(site, {0, 3.5f, -0.1f}, {4.2f, 0.7f}, paint.Shaded(0.8f), chance.Pick(kShops));
}

void Crown(const Site& middle, Vec3 size, Color walls, RandomGenerator& chance) {
    const Shaper pen = middle.Shell();
    const Color tiles = chance.Pick(kRoofs);
    // Gives three in ten a flat top, three in ten a gable towards the street and the rest a ridge
    // along it. The tiles are drawn beforehand even for a flat top, so the style does not change
    // the draws made here.
    const float style = chance.Value();
    if (style < 0.3f) {
        pen.Box({0, size.y + 0.2f, 0}, {size.x + 0.4f, 0.45f, size.z + 0.6f}, kChalk);
        pen.Patch({0, size.y + 0.46f, 0}, {size.x - 0.4f, size.z - 0.3f}, kSlate);
    } else if (style < 0.6f) {
        // Turned a quarter, so width and depth change places in the size. The window below sits in
        // the gable this turns to the street.
        GableRoof(pen.At({}, 90), {size.z, size.y, size.x}, 3.6f, tiles, walls);
        Window(middle, {0, size.y + 1.2f, -size.z / 2}, {1, 1});
    } else {
        // Narrower by 0.02, which keeps the gable ends off the plane where neighbouring houses
        // touch.
        GableRoof(pen, size - kRight * 0.02f, 3.2f, tiles, walls);
        Chimney(middle, {size.x * 0.3f, size.y + 2, -1});
    }
}

} // namespace

void FrontDoor(const Site& site, Color color) {
    const Shaper pen = site.Near();
    pen.Block({0, 0, -0.03f}, {1.35f, 2.35f, 0.12f}, kChalk);
    // The leaf goes to the shell, unlike the rest of the door. It lies at 0.11, just in front of
    // the frame's face at 0.09.
    site.Shell().Panel({0, 1.1f, -0.11f}, {1.05f, 2.15f}, color.Shaded(0.85f), color);
    pen.Panel({0, 1.6f, -0.13f}, {0.6f, 0.7f}, kPane, kPaneSheen);
    pen.Panel({0.38f, 1.02f, -0.13f}, {0.06f, 0.18f}, kSand);
}

void TownHouse(const Site& site, float width, bool withShop, RandomGenerator& chance) {
    const int storeys = chance.Int(2, 5);
    // Three storeys give 3 * 3.1 + 0.6 = 9.9.
    const Vec3 size(width, kStorey * float(storeys) + 0.6f, kTownHouseDepth);
    const Color walls = chance.Pick(kWalls);
    const Site middle = site.At({0, 0, size.z / 2});
    Body(middle, size, walls);
    Crown(middle, size, walls, chance);

    // Begins at storey 1, because the ground floor is made below, as a shop or as a dwelling.
    Windows(site.At({0, 0.5f, 0}), width, 1, storeys, true);
    Windows(middle.At({0, 0, size.z / 2}, 180), width, 1, storeys, false);
    for (const float side : {-1.f, 1.f})
        Windows(middle.At({side * width / 2, 0.5f, 0}, -90 * side), size.z - 2, 1, storeys, false);
    // A shop ends here; the door and windows below are for dwellings.
    if (withShop) return ShopFront(site, width, chance);

    FrontDoor(site, chance.Pick(kPaints));
    for (const float side : {-1.f, 1.f})
        Window(site, {side * (width / 2 - 2.2f), 1.8f, 0}, {1.9f, kWindow.y});
    site.Near().Box({0, kStorey + 0.3f, -0.04f}, {width, 0.18f, 0.16f}, kChalk);
}

void Cottage(const Site& site, float plot, RandomGenerator& chance) {
    constexpr float kGarden = 6, kGate = 1.6f;
    const int storeys = chance.Int(1, 3);
    const Vec3 size{chance.Between(9.5f, 12), kStorey * float(storeys) + 0.2f, 8};
    const Color walls = chance.Pick(kWalls), tiles = chance.Pick(kRoofs);
    // The front wall stands 6 behind the plot's edge and the middle of the floor 4 further.
    const Site front = site.At({0, 0, kGarden}), middle = front.At({0, 0, size.z / 2});
    Body(middle, size, walls);
    GableRoof(middle.Shell(), size, 2.8f, tiles, walls);
    Chimney(middle, {-size.x * 0.28f, size.y + 1.6f, 0.8f});

    FrontDoor(front, chance.Pick(kPaints));
    GableRoof(front.Near().At({0, 0, -0.3f}, 90), {0.6f, 2.55f, 1.5f}, 0.5f, tiles, kChalk);
    // With a single storey this adds nothing, and the two windows in the loop below are all the
    // front has.
    Windows(front, size.x, 1, storeys, true);
    Windows(middle.At({0, 0, size.z / 2}, 180), size.x, 0, storeys, false);
    // Drawn once before the loop, so both halves of the boundary match.
    const bool hedged = chance.Chance(0.6f);
    for (const float side : {-1.f, 1.f}) {
        Window(front, {side * (size.x / 2 - 2.1f), 1.75f, 0}, {1.8f, 1.4f});
        Windows(middle.At({side * size.x / 2, 0, 0}, -90 * side), size.z, 0, storeys, false);
        Bush(front.At({side * chance.Between(1.8f, 4.5f), 0, -1}));
        // On a plot of 24 each half is 10.6 long around 6.4, so it runs from 1.1 to 11.7. That
        // leaves 0.3 beside the gate and 0.3 at the neighbour's.
        const Site boundary = site.At({side * (plot + kGate) / 4, 0, 0.6f});
        if (hedged) Hedge(boundary, (plot - kGate) / 2 - 0.6f);
        else Railing(boundary, (plot - kGate) / 2 - 0.6f, kChalk);
    }
    site.Pave(Surface::Gravel, {{-kGate / 2, 0}, {kGate / 2, kGarden}});
    // At 0.42 of the plot the trunk stands beside the house, which is at most 6 to either side: a
    // plot of 24 puts it at 10.
    Tree(site.At({plot * 0.42f, 0, chance.Between(3, 9)}));
}
