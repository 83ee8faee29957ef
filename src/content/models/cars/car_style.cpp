/*
 * Holds one row of measurements for each car style, from which the body, wheels and seats are
 * sized. A field that a row leaves out takes its default from CarShape: the Sedan, Coupe and
 * Sports have a trunk because they name no tail, and only the Sedan and OffRoader set rearDoorEnd
 * and so have four doors. Posts run from front to back with falling z, as on the Hatchback with
 * feet at 0.76, -0.42, -1.36 and -1.74. The Van repeats its doorPost as lastWindow, which stands
 * for no second window.
 */
#include "content/models/cars/car_style.h"

#include "content/models/palette.h"

namespace {

using namespace Palette;
using Tail = CarShape::Tail;

// clang-format off
constexpr CarShape kShapes[] = {
    {.name = "Hatchback", .paint = kCarPaints[0], .seats = kCloth, .mass = 1050,
     .length = 3.8f, .width = 1.72f, .corner = 0.3f,
     .frontAxle = 1.2f, .rearAxle = -1.24f, .wheelRadius = 0.32f, .tyreWidth = 0.22f, .rim = 0.66f, .spokes = 6,
     .sill = 0.19f, .bumper = 0.53f, .nose = 0.77f, .waist = 0.93f, .tailTop = 0.98f, .roof = 1.48f,
     .windscreen = {0.76f, 0.18f}, .doorPost = {-0.42f, -0.5f}, .lastWindow = {-1.36f, -1.14f}, .back = {-1.74f, -1.36f},
     .lean = 0.16f, .droop = 0.035f, .tail = Tail::Hatch},
    {.name = "Sedan", .paint = kCarPaints[1], .seats = kLeather, .mass = 1300,
     .length = 4.56f, .width = 1.8f, .corner = 0.3f,
     .frontAxle = 1.44f, .rearAxle = -1.32f, .wheelRadius = 0.33f, .tyreWidth = 0.23f, .rim = 0.68f, .spokes = 10,
     .sill = 0.19f, .bumper = 0.52f, .nose = 0.76f, .waist = 0.93f, .tailTop = 0.95f, .roof = 1.46f,
     .windscreen = {0.92f, 0.3f}, .doorPost = {-0.2f, -0.26f}, .lastWindow = {-1.18f, -0.86f}, .back = {-1.52f, -0.98f},
     .lean = 0.18f, .droop = 0.035f, .rearDoorEnd = -1.18f},
    {.name = "Pickup", .paint = kCarPaints[2], .seats = kCloth, .mass = 1750,
     .length = 5, .width = 1.92f, .corner = 0.22f,
     .frontAxle = 1.64f, .rearAxle = -1.46f, .wheelRadius = 0.39f, .tyreWidth = 0.27f, .rim = 0.58f, .spokes = 6,
     .sill = 0.33f, .bumper = 0.66f, .nose = 1.05f, .waist = 1.15f, .tailTop = 1.15f, .roof = 1.78f,
     .windscreen = {1.06f, 0.62f}, .doorPost = {-0.12f, -0.14f}, .lastWindow = {-0.44f, -0.38f}, .back = {-0.6f, -0.5f},
     .lean = 0.14f, .droop = 0.015f, .tail = Tail::Bed, .rugged = true, .rearBench = false},
    {.name = "Van", .paint = kCarPaints[3], .seats = kCloth, .mass = 1800,
     .length = 4.7f, .width = 1.92f, .corner = 0.26f,
     .frontAxle = 1.56f, .rearAxle = -1.42f, .wheelRadius = 0.34f, .tyreWidth = 0.23f, .rim = 0.6f, .spokes = 8,
     .sill = 0.23f, .bumper = 0.6f, .nose = 0.92f, .waist = 1.16f, .tailTop = 1.18f, .roof = 2.02f,
     .windscreen = {1.46f, 0.82f}, .doorPost = {0.2f, 0.2f}, .lastWindow = {0.2f, 0.2f}, .back = {-2.22f, -2.12f},
     .lean = 0.11f, .droop = 0.02f, .tail = Tail::Hatch, .rearBench = false},
    {.name = "OffRoader", .paint = kCarPaints[4], .seats = kLeather, .mass = 1700,
     .length = 4.2f, .width = 1.88f, .corner = 0.2f,
     .frontAxle = 1.36f, .rearAxle = -1.26f, .wheelRadius = 0.42f, .tyreWidth = 0.3f, .rim = 0.54f, .spokes = 5,
     .sill = 0.4f, .bumper = 0.7f, .nose = 1.12f, .waist = 1.19f, .tailTop = 1.2f, .roof = 1.86f,
     .windscreen = {0.76f, 0.52f}, .doorPost = {-0.26f, -0.26f}, .lastWindow = {-1.8f, -1.74f}, .back = {-1.98f, -1.88f},
     .lean = 0.09f, .droop = 0.008f, .tail = Tail::Hatch, .rearDoorEnd = -1.08f, .roundLamps = true, .rugged = true},
    {.name = "Coupe", .paint = kCarPaints[5], .seats = kChalk, .mass = 1350,
     .length = 4.6f, .width = 1.86f, .corner = 0.24f,
     .frontAxle = 1.48f, .rearAxle = -1.3f, .wheelRadius = 0.345f, .tyreWidth = 0.26f, .rim = 0.68f, .spokes = 5,
     .sill = 0.18f, .bumper = 0.49f, .nose = 0.8f, .waist = 0.9f, .tailTop = 0.93f, .roof = 1.35f,
     .windscreen = {0.6f, 0.04f}, .doorPost = {-0.66f, -0.62f}, .lastWindow = {-1.24f, -0.78f}, .back = {-1.84f, -0.88f},
     .lean = 0.2f, .droop = 0.03f, .roundLamps = true},
    {.name = "Sports", .paint = kCarPaints[6], .seats = kRed, .mass = 1200,
     .length = 4.36f, .width = 1.96f, .corner = 0.38f,
     .frontAxle = 1.26f, .rearAxle = -1.36f, .wheelRadius = 0.335f, .tyreWidth = 0.3f, .rim = 0.76f, .spokes = 7,
     .sill = 0.13f, .bumper = 0.39f, .nose = 0.57f, .waist = 0.82f, .tailTop = 0.88f, .roof = 1.2f,
     .windscreen = {0.82f, 0.04f}, .doorPost = {-0.52f, -0.54f}, .lastWindow = {-1.02f, -0.66f}, .back = {-1.62f, -0.74f},
     .lean = 0.29f, .droop = 0.03f, .rearBench = false},
};
// clang-format on

} // namespace

// The enumerator's value is the index, so the rows must stand in the order of CarStyle, and a new
// style needs its row at the same place: OffRoader is 4 and gets the fifth. The table lives as
// long as the program, which lets CarSurface keep the reference. Numbers in a row act on each
// other: the Sports has its seat at 0.33 and not at roof - 0.98 = 0.22, since Seat() keeps it at
// least 0.13 above the floor, which is at 0.2.
const CarShape& CarShape::Of(CarStyle style) { return kShapes[static_cast<std::size_t>(style)]; }
