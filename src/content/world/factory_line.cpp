/*
 * Builds one production line: a belt with four stations, pallets for incoming parts on one side,
 * and stock racks and an upgrade desk on the other, with parking beyond the end. The belt runs
 * along z, and most positions derive from kStations. Anchor names repeat from line to line, so the
 * numbered group around them is what tells the lines apart. The line number also picks the livery.
 */
#include "content/world/pieces/signs.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

constexpr float kStations[] = {7, 12.5f, 18, 23.5f}; // z
// Goes by the same index as kStations, so both need the same length and order.
constexpr Lettering kStages[] = {
    {"engine", "SignEngine"}, {"settings", "SignGearbox"}, {"flash", "SignWelding"}, {"disk", "SignWheels"}};
constexpr Color kLiveries[] = {kOrange, kTeal, kPlum};
constexpr Vec3 kBelt{3, 0.1f, 22.5f}; // low enough to step on
// Comes to 15.25, so the belt of 22.5 runs from 4 to 26.5 and reaches 3 past the first and the
// last station.
constexpr float kBeltMiddle = (kStations[0] + kStations[3]) / 2;
constexpr float kSourceSide = -5.2f; // x

void Belt(const Site& site, Color livery) {
    site.SolidBlock({}, kBelt, kIron.Shaded(0.9f));
    const Shaper pen = site.Near();
    for (const float z : Spread(0.3f - kBelt.z / 2, kBelt.z / 2 - 0.3f, 45))
        pen.Patch({0, kBelt.y + 0.004f, z}, {kBelt.x - 0.3f, 0.4f}, kIron.Shaded(1.2f));
    // Written once for the side at +x; the pair of pens repeats it on the other.
    for (const Shaper& side : pen.BothSides()) {
        side.Block({kBelt.x / 2, 0, 0}, {0.24f, kBelt.y + 0.03f, kBelt.z + 0.2f}, livery, 0.04f);
        // Rubber dashes of 0.39 at a pitch of 0.78 cover half of the yellow strip below. They lie
        // 0.004 higher so that the two surfaces do not flicker.
        for (const float z : Spread(-kBelt.z / 2, kBelt.z / 2, 30))
            side.Patch({kBelt.x / 2 + 0.35f, 0.012f, z}, {0.24f, 0.39f}, kRubber);
        side.Patch({kBelt.x / 2 + 0.35f, 0.008f, 0}, {0.24f, kBelt.z}, kSafetyYellow);
    }
}

// It stands behind the station, where it does not hide the car.
void Gantry(const Site& site, Color livery, const Lettering& stage) {
    // The posts stand at 2.3 to either side, outside the belt and its striped edge, which ends at
    // 1.97.
    constexpr float kHeight = 4.1f, kReach = 2.3f;
    for (const float side : {-1.f, 1.f}) {
        site.SolidBlock({side * kReach, 0, 0}, {0.26f, kHeight, 0.26f}, livery, 0.03f);
        site.Near().Beam({side * kReach, kHeight - 0.8f, 0}, {side * (kReach - 0.7f), kHeight, 0},
                         {0.12f, 0.12f}, livery);
        site.Near().Block({side * kReach, 0, 0}, {0.5f, 0.12f, 0.5f}, kIron);
    }
    site.Near().Box({0, kHeight, 0}, {2 * kReach + 0.5f, 0.3f, 0.3f}, livery, 0.04f);
    Signboard(site, {0, kHeight, -0.16f}, {3, 0.66f}, kNavy, stage);
}

void Source(const Site& site, std::string name, const Lettering& lettering) {
    Pallet(site);
    site.MarkFrame({}, {1.9f, 1.9f}, kSafetyYellow);
    // Sits on top of the pallet, not on the ground, so that what is placed there rests on the
    // boards.
    site.Anchor(std::move(name), {0, kPalletHeight, 0});
    site.SolidBlock({0, 0, 1.15f}, {0.08f, 1.9f, 0.08f}, kIron, 0);
    Signboard(site, {0, 1.9f, 1.05f}, {1.8f, 0.42f}, kSlate, lettering);
}

void Stock(const Site& site, Color livery) {
    constexpr Vec3 kRack{3.9f, 1.9f, 0.9f};
    constexpr int kBoards = 2, kCratesEach = 5;
    for (const auto [x, name] : {std::pair(-2.05f, "MetalShelf"), {2.05f, "MicrochipsShelf"}}) {
        const Site rack = site.At({x, 0, 0});
        Rack(rack, kRack, kBoards, livery);
        rack.Solid({}, kRack);
        // Fills the lower shelf from left to right, then the upper one. Crate 7 has column 2 and
        // shelf 1, so it lands at x 0 and 0.95 above the first row. Both divisions have to stay in
        // whole numbers.
        for (int i = 0; i < kBoards * kCratesEach; ++i)
            rack.Anchor(Numbered(name, i), {0.75f * float(i % kCratesEach - 2),
                                            kPalletHeight + kRack.y / kBoards * float(i / kCratesEach), 0});
    }
    Signboard(site, {0, 3.5f, 0}, {3, 0.66f}, kNavy, {"package-variant-closed", "SignStock"});
    site.Near().Block({0, 0, 0.16f}, {0.12f, 3.6f, 0.12f}, kIron);
    site.Anchor("StockBoard", {0, 2.55f, -0.1f});
    site.Anchor("StockZone", {0, 0, -2});
}

void Parking(const Site& site) {
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: slot 5 lies at x -2 and z 7.
        const Site slot =
            site.At({4.f * float(i % 4) - 6, 0, 7.f * float(i / 4)}).Separate(Numbered("ParkingSlot", i));
        slot.Mark({}, {2.9f, 5.4f}, kSlate.Shaded(1.2f));
        slot.MarkFrame({0, 0.003f, 0}, {2.9f, 5.4f}, kChalk);
    }
}

} // namespace

// The number indexes kLiveries and must be 0, 1 or 2.
void BuildFactoryLine(const Site& line, int number) {
    const Site group = line.Group(Numbered("Line", number));
    const Color livery = kLiveries[number];
    group.Anchor("PayPoint", {0, 0, 0.5f});
    group.MarkFrame({0, 0, kBeltMiddle}, {kBelt.x + 2.6f, kBelt.z + 1.2f}, kChalk);

    const Site site = group.Separate("Equipment");
    Belt(site.At({0, 0, kBeltMiddle}), livery);
    for (int i = 0; i < std::ssize(kStations); ++i) {
        const Site station = site.At({0, 0, kStations[i]});
        station.Anchor(Numbered("Station", i), {0, kBelt.y, 0});
        station.Anchor(Numbered("StationBot", i), {2.3f, 0, 0}, -90);
        // Set 2.7 beyond the station, about halfway to the next one at 5.5.
        Gantry(station.At({0, 0, 2.7f}), livery, kStages[i]);
        ToolChest(station.At({4.2f, 0, 2}, 90), livery);
    }
    site.Anchor("WarningBoard", {0, 2.9f, kStations[0]});
    // The third station has no pallet of parts; this zone and the gas bottles take its place.
    site.Anchor("WeldingZone", {-3, 0, kStations[2]}, 90);
    GasBottles(site.At({kSourceSide, 0, kStations[2]}, -90));

    // Turned by -90 degrees, local +z points away from the belt. The extra step of 1 for metal and
    // microchips therefore moves those pallets out to x -6.2.
    const auto source = [&](float z) { return site.At({kSourceSide, 0, z}, -90); };
    Source(source(-0.8f).At({0, 0, 1}), "MetalSource", {"cube-outline", "MetalStorage"});
    Source(source(2).At({0, 0, 1}), "MicrochipsSource", {"memory", "MicrochipsStorage"});
    Source(source(kStations[0]), "EngineSource", kStages[0]);
    Source(source(kStations[1]), "GearboxSource", kStages[1]);
    Source(source(kStations[3]), "WheelSource", kStages[3]);
    Stock(site.At({6.8f, 0, 3}, 90), livery);

    const Site desk = site.At({7.4f, 0, 11.8f}, 90);
    Counter(desk, 1.8f, livery);
    desk.Near().Block({0, 0, 0.45f}, {0.1f, 2.5f, 0.1f}, kIron);
    Signboard(desk, {0, 2.4f, 0.3f}, {2.8f, 0.6f}, kNavy, {"arrow-up-bold", "SignUpgrades", kMoneyGreen});
    desk.Anchor("UpgradeZone", {0, 0, -1.6f});
    // The rows lie at z 31 and 38, clear of the belt's end at 26.5.
    Parking(site.At({0, 0, 31}));
}
