/*
 * Builds the factory hall with its roof, chimney and signs, then its fittings, and hands over to
 * BuildFactoryLine for the three production lines. The hall's frame has its origin in the middle
 * of the floor, while the lines and bot bays use a second frame whose z is that of the town. The
 * three doorways, the columns and the lines all hang on kLinePitch, so they move together when it
 * changes.
 */
#include "content/world/pieces/hall.h"
#include "content/world/pieces/signs.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

constexpr Vec3 kSize{57, 8.5f, 46};
constexpr float kMiddle = 19; // z
constexpr float kLinePitch = 19;
constexpr Vec2 kDoorway{10, 4.8f}, kWindow{4.6f, 2.2f};
constexpr float kSill = 4.6f;

void SawToothRoof(const Site& site) {
    constexpr int kTeeth = 6;
    constexpr float kWidth = kSize.x / kTeeth, kRise = 3;
    // Six teeth of 9.5 fill the width of 57, with their middles from -23.75 to 23.75.
    for (const float x : Spread((kWidth - kSize.x) / 2, (kSize.x - kWidth) / 2, kTeeth)) {
        const Shaper pen = site.Roof().At({x, kSize.y + 0.2f, 0});
        pen.Extrude({{-kWidth / 2, 0}, {kWidth / 2, kRise}, {kWidth / 2, 0}}, kSize.z, kCream);
        // The slab lies on the slope, tilted by atan2(3, 9.5), about 17.5 degrees. The slope is
        // 9.96 long, so a slab of 10.4 hangs over a little at both ends.
        pen.At({0, kRise / 2 + 0.1f, 0}, Euler(0, 0, std::atan2(kRise, kWidth) * kDegreesPerRadian))
            .Box({}, {kWidth + 0.9f, 0.25f, kSize.z + 0.7f}, kSlate);
        // Glazes the upright face of the tooth. A panel faces its own -z, so -90 degrees turns it
        // to +x, and the 0.05 keeps it clear of the wall behind.
        pen.At({kWidth / 2 + 0.05f, kRise / 2, 0}, -90)
            .Panel({}, {kSize.z - 2, kRise - 1.2f}, kPane, kPaneSheen);
    }
}

void Smokestack(const Site& site) {
    site.Shell().Lathe({{1.8f, 0}, {1.8f, 2}, {1.5f, 2.3f}, {1, 22}, {1.2f, 22.2f}, {1.2f, 23}, {0, 23}},
                       kBrick);
    // The radius follows the taper of the shaft, about 0.025 per unit of height, and stays some
    // 0.05 outside it. At 16 the band measures 1.2 and the brick 1.15.
    for (const float y : {16.f, 19.f})
        site.Shell().Lathe({{1.6f - y * 0.025f, y}, {1.57f - y * 0.025f, y + 1.2f}}, kChalk);
    site.Solid({}, {3.2f, 10, 3.2f});
}

void Column(const Site& site) {
    site.SolidBlock({}, {0.7f, 1.3f, 0.7f}, kSafetyYellow, 0.06f);
    for (const float y : {0.3f, 0.8f}) site.Near().Box({0, y, 0}, {0.71f, 0.22f, 0.71f}, kRubber, 0.05f);
    // Starts where the yellow foot ends and is shorter by the same 1.3, so the column still ends
    // at kSize.y.
    site.Roof().Block({0, 1.3f, 0}, {0.4f, kSize.y - 1.3f, 0.4f}, kNavy);
}

// A bot's charging bay, against the front wall.
void BotHome(const Site& site, const std::string& bot) {
    site.Anchor(bot + "Home");
    site.Anchor(bot + "PayPoint", {0, 0, 2.6f});
    site.Near().Lathe({{0.9f, 0}, {0.85f, 0.03f}, {0, 0.03f}}, kSlate);
    site.SolidBlock({0, 0, -1.4f}, {1.3f, 2.1f, 0.4f}, kChalk, 0.08f);
    Signboard(site.At({0, 0, -1.2f}, 180), {0, 1.55f, 0}, {0.7f, 0.7f}, kNavy,
              {.icon = "flash", .color = kSafetyYellow});
}

// Given the middle of a side wall's foot, facing the wall.
void SideWall(const Site& wall) {
    // Since +z points into the wall, the negative z brings things into the room. Racks of 4.2 at a
    // pitch of 4.5 leave gaps of 0.3.
    for (const float x : {-8.f, -3.5f, 1.f}) StockedRack(wall.At({x, 0, -0.6f}), {4.2f, 3.6f, 1});
    for (const float x : {5.f, 5.7f}) Drum(wall.At({x, 0, -0.5f}), kBlue);
    for (const auto [y, color] : {std::pair(4.f, kRed), {4.25f, kSteel}})
        wall.Near().Rod({0.1f - kSize.z / 2, y, -0.15f}, {kSize.z / 2 - 0.1f, y, -0.15f}, 0.08f, color, 6);
}

} // namespace

void BuildFactory(const Site& town) {
    const Site site = town.At({0, 0, kMiddle}).Group("Factory");
    const Hall hall{.size = kSize,
                    .look = {.outside = kCream,
                             .plinth = kBrick,
                             .trim = kNavy,
                             .dado = kMist,
                             .dadoHeight = 2.4f,
                             .panelWidth = 1.5f},
                    .front = {{-kLinePitch, kDoorway},
                              {-kLinePitch / 2, kWindow, 2.6f},
                              {0, kDoorway},
                              {kLinePitch / 2, kWindow, 2.6f},
                              {kLinePitch, kDoorway}},
                    .right = WindowRow(6, 37, kWindow, kSill),
                    .back = WindowRow(8, 48, kWindow, kSill),
                    .left = WindowRow(6, 37, kWindow, kSill)};
    BuildHall(site, hall);
    FlatRoof(site, hall);
    SawToothRoof(site);
    Trusses(site, hall, 5, 6);
    Smokestack(site.At({31.5f, 0, -13}));
    site.Volume("FactoryVolume", {}, kSize);
    // The front sign hangs over a window at x -9.5 and height 6.8, the back one in the middle at
    // 7.8.
    for (const float yaw : {0.f, 180.f})
        Signboard(site.At({}, yaw),
                  {yaw == 0 ? -kLinePitch / 2 : 0, 7.5f - (yaw == 0 ? 0.7f : -0.3f), -kSize.z / 2 - 0.3f},
                  {12, 2}, kNavy, {"factory", "SignFactory"});

    const Site inside = site.Separate("Fittings");
    // The columns and the marked aisles stand at x -9.5 and 9.5, halfway between neighbouring
    // lines.
    for (const float side : {-1.f, 1.f}) {
        for (const float z : Spread(-kSize.z / 3, kSize.z / 3, 3))
            Column(inside.At({side * kLinePitch / 2, 0, z}));
        inside.Mark({side * kLinePitch / 2, 0, 1.5f}, {1.8f, kSize.z - 8}, Lerp(kConcrete, kPine, 0.45f));
        SideWall(inside.At({side * (kSize.x / 2 - kWallThickness), 0, 0}, 90 * side));
    }
    // Undoes the shift by kMiddle. The front wall then lies at z -4, which puts the bot bays at -2
    // just inside it.
    const Site floor = inside.At({0, 0, -kMiddle});
    BotHome(floor.At({-kLinePitch / 2, 0, -2}), "Loader");
    BotHome(floor.At({kLinePitch / 2, 0, -2}), "Seller");
    // Belongs to the leftmost line: 0.6 is halfway between its metal pallet at z -0.8 and its
    // microchip pallet at z 2, and -90 degrees faces them.
    floor.Anchor("LoaderPickUp", {-kLinePitch - 4.4f, 0, 0.6f}, -90);
    for (int i = 0; i < 3; ++i) BuildFactoryLine(floor.At({kLinePitch * float(i - 1), 0, 0}), i);
}
