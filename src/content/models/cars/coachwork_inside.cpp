/*
 * Furnishes the car with boxes, cushions and beams set out from the same shape as the body: floor,
 * dashboard, seats, load space and engine bay. Shell draws these except the front seat, which Seat
 * draws on its own. Most widths come from the gap between the wheel wells, and lengths from the
 * wheel arches and the cabin's posts. Detail hidden from a distance is left out, as are running
 * gear, bumper beams and seat bolsters in a closed car.
 */
#include "content/models/cars/coachwork.h"

using namespace Palette;

namespace {

// A box by two opposite corners.
void Slab(const Shaper& pen, Vec3 from, Vec3 to, Color color, float chamfer = 0) {
    // The corners may come in either order on any axis, because the size is taken as an absolute
    // value. Underbody needs this for its rear beam, whose limits run backwards.
    pen.Box((from + to) / 2.f, glm::abs(to - from), color, chamfer);
}

// Seen through the glass from the middle distance, a seat is as good as a block.
void Pad(const Shaper& pen, Detail detail, Vec3 center, Vec3 size, Color color, float rounding) {
    if (detail == Detail::Near) pen.Cushion(center, size, color, rounding);
    else pen.Box(center, size, color);
}

// Cushion and backrest, around the hips.
void Upholstery(const Shaper& pen, Detail detail, float width, float height, Color color) {
    Pad(pen, detail, {0, -0.1f, 0.16f}, {width, 0.13f, 0.52f}, color, 0.045f);
    // The origin is the hips. The backrest leans back from a pivot near the rear of the cushion
    // and grows upwards from it; Seat repeats the pivot and angle for the headrest, so the two
    // must change together.
    Pad(pen.At({0, -0.08f, -0.13f}, Euler(-14, 0, 0)), detail, {0, height / 2, 0}, {width, height, 0.13f},
        color, 0.05f);
}

} // namespace

void Coachwork::Underbody(const Shaper& pen) const {
    if (!Near()) return; // it shows only from below the sills
    // `spine` fits between the wheel wells and can run the length of the car, while `wide` fits
    // only between the front and rear arches.
    const float spine = shape.HalfWidth() - shape.tyreWidth - 0.13f, wide = shape.HalfWidth() - 0.08f;
    const float front = shape.frontAxle - shape.ArchRadius(), rear = shape.rearAxle + shape.ArchRadius();
    const float end = shape.length / 2 - 0.16f;
    // Its top lies 0.02 below that of the wide floor, so the two never share a plane where they
    // overlap.
    Slab(pen, {-spine, shape.sill, -end}, {spine, shape.Floor() - 0.02f, end}, kSoot);
    Slab(pen, {-wide, shape.sill + 0.01f, rear}, {wide, shape.Floor(), front}, kIron);
    for (const Shaper& side : pen.BothSides()) {
        // Closes the gap between floor and outer wall, and ends 0.005 above the bottom of the
        // doors.
        Slab(side, {wide - 0.09f, shape.sill + 0.02f, rear}, {wide + 0.025f, DoorBottom() + 0.005f, front},
             kPrimer);
        // Two hubs on one side are enough, since the loop around this one mirrors them.
        for (const int wheel : {1, 3}) {
            const Vec3 hub = shape.Hub(wheel);
            side.Beam(hub * Vec3(0.4f, 1, 1), hub - kRight * 0.04f, {0.07f, 0.07f}, kRubber);
            // Skips what the wheels hide, yet goes on to the next wheel, whose axle beam is still
            // wanted.
            if (build_ == Build::Closed) continue;
            Plated(side).Rod(hub - kRight * 0.05f, hub - kRight * 0.025f, shape.wheelRadius * 0.48f, kSteel,
                             12);
            side.Rod(hub - kRight * 0.025f, hub + kRight * 0.02f, 0.055f, kIron);
            side.Box(hub + Vec3(-0.045f, 0.05f, -0.11f), {0.06f, 0.13f, 0.07f}, kRed, 0.015f);
            side.Rod(hub - kRight * 0.17f, hub + Vec3(-0.2f, shape.wheelRadius, 0), 0.04f, kSafetyYellow, 6);
        }
    }
    if (build_ == Build::Closed) return;
    // The beams that the bumpers hide.
    for (const float way : {-1.f, 1.f})
        Slab(pen, {-spine - 0.1f, shape.bumper - 0.17f, way * (end - 0.06f)},
             {spine + 0.1f, shape.bumper - 0.03f, way * (end + 0.03f)}, kIron, 0.015f);
}

Pose Coachwork::SteeringWheel() const {
    const Vec3 seat = shape.Seat();
    // Mirrors the seat across the car. The wheel sits 0.5 ahead of the hips but at least 0.42
    // behind the foot of the windscreen: with hips at 0.1 and the foot at 0.9 it comes to 0.48,
    // not 0.6.
    return {{-seat.x, shape.waist - 0.06f, std::min(seat.z + 0.5f, shape.windscreen.foot - 0.42f)},
            Euler(20, 0, 0)};
}

void Coachwork::Dashboard(const Shaper& pen) const {
    const float half = shape.HalfWidth() - 0.12f, cowl = shape.windscreen.foot, top = shape.waist;
    const Vec3 wheel = SteeringWheel().position;
    // The dashboard's face follows the steering wheel. The firewall stays behind the front wheel
    // arch, even where the windscreen's foot lies further forward.
    const float face = wheel.z + 0.17f,
                firewall = std::min(cowl + 0.08f, shape.frontAxle - shape.ArchRadius());
    // The profile is given as pairs of station and height; the quarter turn lays its first axis
    // along the car and the extrusion across it.
    pen.At({}, -90).Extrude({{cowl, top - 0.005f},
                             {face + 0.07f, top + 0.015f},
                             {face, top - 0.04f},
                             {face + 0.02f, top - 0.2f},
                             {face + 0.15f, top - 0.3f},
                             {cowl, top - 0.3f}},
                            2 * half, kPlastic);
    const auto shelf = [&](float across, float share) {
        // Bridges the bowed foot of the windscreen and the straight top of the dashboard.
        return glm::mix(surface.Canopy(0, across), Vec3(across * half, top + 0.005f, face + 0.12f), share);
    };
    SkinPanel(shelf, SkinPanel::Steps(-1, 1, Steps(6)), Samples{0, 1}).Outside(pen, kPlastic);
    if (!Near()) return; // what lies under the top hides behind it
    // Three slabs make a step: up from the floor, forward under the dashboard, then up again
    // towards the cowl.
    Slab(pen, {-half, shape.Floor(), firewall - 0.03f}, {half, top - 0.28f, firewall}, kCloth);
    Slab(pen, {-half, top - 0.3f, firewall - 0.03f}, {half, top - 0.28f, cowl + 0.08f}, kCloth);
    Slab(pen, {-half, top - 0.3f, cowl + 0.05f}, {half, top - 0.06f, cowl + 0.08f}, kCloth);
    // The face slopes to about 0.016 ahead of its upper edge at this height, so an offset of 0.008
    // keeps the strip in view.
    pen.Panel({0, top - 0.165f, face + 0.008f}, {2 * half, 0.035f}, shape.seats);

    const Shaper dials = pen.At({wheel.x, top - 0.02f, face + 0.04f});
    dials.Cushion({}, {0.36f, 0.16f, 0.16f}, kRubber, 0.04f);
    // Mirrors about the middle of the binnacle and not of the car, which sets a dial on either
    // side of the steering column.
    for (const Shaper& side : dials.BothSides()) {
        // Turned to face the driver, and 0.002 proud of the cushion, which is 0.08 deep from its
        // centre.
        const Shaper dial = Lit(side).At({0.07f, 0, -0.082f}, Euler(-90, 0, 0));
        dial.Disc({}, 0.046f, kChalk, kMist, 10);
        dial.At({0, 0.002f, 0}, 40).Patch({0, 0, 0.016f}, {0.006f, 0.044f}, kTailLamp);
    }
    pen.Beam(wheel + Vec3(0, -0.01f, 0.03f), wheel + Vec3(0, -0.1f, 0.26f), {0.06f, 0.06f}, kSoot);
    Lit(pen).Panel({0, top - 0.09f, face - 0.003f}, {0.19f, 0.09f}, kNavy, kTeal);
    for (const float x : {-half + 0.1f, 0.19f, half - 0.1f})
        pen.Panel({x, top - 0.085f, face - 0.002f}, {0.11f, 0.05f}, kSoot);

    const Vec3 seat = shape.Seat(), stick(0, seat.y + 0.02f, seat.z + 0.42f);
    Slab(pen, {-0.09f, shape.Floor(), seat.z - 0.1f}, {0.09f, stick.y, firewall}, kPlastic, 0.025f);
    pen.Beam(stick, stick + kUp * 0.13f, {0.016f, 0.016f}, kSteel);
    pen.Ball(stick + kUp * 0.14f, Vec3(0.028f), kSoot, 6);
    pen.Box(surface.Canopy(0.9f, 0) - Vec3(0, 0.06f, 0.03f), {0.2f, 0.055f, 0.02f}, kPlastic);
}

void Coachwork::Seat(const Shaper& pen) const {
    const Vec3 hips = shape.Seat();
    // Keeps the seat under a low roof: with the roof at 1.2 and hips at 0.4 the backrest is 0.5
    // high. Before the lean, the headrest then ends 0.08 above that height, measured from the
    // hips, which leaves 0.22 free.
    const float height = std::min(0.6f, shape.roof - hips.y - 0.3f);
    const Shaper seat = pen.At(hips), back = seat.At({0, -0.08f, -0.13f}, Euler(-14, 0, 0));
    Upholstery(seat, detail, 0.46f, height, shape.seats);
    Pad(back, detail, {0, height + 0.08f, 0.01f}, {0.24f, 0.16f, 0.1f}, shape.seats, 0.04f);
    if (!Near()) return;
    back.Box({0, height, 0}, {0.12f, 0.08f, 0.015f}, kSteel);
    // Measured from the hips, so the floor's height has to be made relative to them.
    Slab(seat, {-0.17f, shape.Floor() - hips.y, -0.05f}, {0.17f, -0.12f, 0.34f}, kSoot);
    if (build_ == Build::Closed) return;
    for (const Shaper& side : back.BothSides())
        side.Cushion({0.2f, height * 0.45f, 0.06f}, {0.09f, height * 0.7f, 0.13f}, shape.seats.Shaded(0.8f),
                     0.035f);
    for (const Shaper& side : seat.BothSides())
        side.Cushion({0.2f, -0.04f, 0.18f}, {0.09f, 0.09f, 0.42f}, shape.seats.Shaded(0.8f), 0.035f);
}

void Coachwork::RearQuarters(const Shaper& pen) const {
    const float half = shape.HalfWidth() - 0.12f, spine = shape.HalfWidth() - shape.tyreWidth - 0.13f;
    const float end = -shape.length / 2 + 0.1f, waist = surface.Waist(shape.back.foot);
    // The bench sits 0.85 behind the front seats, but no nearer than 0.3 to the rear axle.
    const Vec3 hips(0, shape.Seat().y, std::max(shape.Seat().z - 0.85f, shape.rearAxle + 0.3f));
    // The wall behind the cabin stands at the cab's back on a pickup bed, behind the bench where
    // there is one, and otherwise just behind the door post.
    const float bulkhead = shape.tail == CarShape::Tail::Bed ? shape.back.foot + 0.03f
                           : shape.rearBench                 ? hips.z - 0.34f
                                                             : shape.doorPost.foot - 0.12f;
    // Leaves 0.005 to the wheel well on either side. The height includes 0.1 extra because the
    // backrest starts 0.08 below the hips, so before its lean it ends 0.02 above the waist.
    if (shape.rearBench)
        Upholstery(pen.At(hips), detail, 2 * spine - 0.01f, waist - hips.y + 0.1f, shape.seats);
    Slab(pen, {-spine, shape.Floor(), bulkhead - 0.03f}, {spine, waist - 0.02f, bulkhead}, kCloth);
    Slab(pen, {-spine, shape.Floor() - 0.02f, end + 0.08f}, {spine, shape.bumper - 0.01f, bulkhead}, kSlate);
    // Behind the wheel arches the load floor can widen. It lies 0.005 lower than the narrow one to
    // keep their tops apart.
    Slab(pen, {-half + 0.06f, shape.bumper - 0.05f, end + 0.1f},
         {half - 0.06f, shape.bumper - 0.015f, BumperStart(false)}, kSlate);

    if (shape.tail == CarShape::Tail::Trunk) {
        const auto shelf = [&](float across, float share) {
            // Joins the curved foot of the back glass to the straight bulkhead; the iron lining is
            // its underside, towards the trunk.
            return glm::mix(surface.Canopy(3, across), Vec3(across * half, waist - 0.02f, bulkhead), share);
        };
        SkinPanel(shelf, SkinPanel::Steps(-1, 1, Steps(4)), Samples{0, 1})
            .Outside(pen, kPlastic)
            .Lining(pen, kIron);
    }
    if (shape.tail != CarShape::Tail::Bed) return;
    const float inside = surface.LidHalfWidth() * 0.96f;
    // The painted front of the bed stands 0.001 clear of the cloth bulkhead's back, so the two do
    // not flicker.
    Slab(Painted(pen), {-half, shape.bumper, bulkhead - 0.05f}, {half, waist + 0.04f, bulkhead - 0.031f},
         kWhite);
    for (const Shaper& side : pen.BothSides()) {
        Slab(side, {inside - 0.02f, shape.wheelRadius + shape.ArchRadius(), end + 0.08f},
             {inside + 0.05f, waist + 0.025f, bulkhead}, kPlastic);
        for (const float x : {0.08f, 0.24f, 0.4f})
            side.Beam({x, shape.bumper, end + 0.1f}, {x, shape.bumper, bulkhead}, {0.05f, 0.02f}, kPlastic);
    }
}

void Coachwork::EngineBay(const Shaper& pen) const {
    const float spine = shape.HalfWidth() - shape.tyreWidth - 0.13f, nose = shape.length / 2 - 0.22f,
                top = shape.nose - 0.07f;
    Slab(pen, {-spine, shape.sill + 0.08f, nose - 0.05f}, {spine, top - 0.03f, nose}, kRubber);
    Slab(pen, {-spine - 0.08f, top - 0.03f, nose - 0.09f}, {spine + 0.08f, top, nose + 0.03f}, kPrimer,
         0.01f);
    for (const Shaper& side : pen.BothSides()) {
        side.Beam({spine - 0.06f, shape.Floor() + 0.05f, shape.windscreen.foot},
                  {spine - 0.06f, shape.Floor() + 0.05f, nose}, {0.1f, 0.12f}, kPrimer);
        // The tower starts 0.12 below the top of the wheel arch and 0.04 outside the well's inner
        // wall, so it seems to grow out of the well.
        const Vec3 tower(spine + 0.04f, shape.wheelRadius + shape.ArchRadius() - 0.12f, shape.frontAxle);
        side.Rod(tower, tower + kUp * 0.15f, 0.085f, kPrimer, 8);
    }
    // Battery and bottle stand on opposite sides and are drawn once, outside the mirrored loop.
    // The terminals still end below the crossbeam's top.
    const Shaper battery = pen.At({spine - 0.1f, top - 0.12f, nose - 0.2f});
    battery.Box({}, {0.16f, 0.17f, 0.2f}, kSoot, 0.01f);
    battery.Box({0, 0.09f, 0.05f}, Vec3(0.035f), kRed);
    battery.Box({0, 0.09f, -0.05f}, Vec3(0.035f), kBlue);
    pen.Cushion({0.09f - spine, top - 0.1f, nose - 0.19f}, {0.14f, 0.16f, 0.16f}, kChalk, 0.03f);
}
