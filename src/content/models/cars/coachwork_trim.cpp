/*
 * Adds the fittings that tell one car from another: lamps, grille, plates, handles, mirrors,
 * bumper parts, racks and spoilers. Methods that take a mirrored side draw half a car and let
 * their shapes end at the middle, where the two halves meet. Most fittings are thin patches
 * stacked on the body, and a layer that must show over another has the greater offset. They hang
 * on the piece that carries them, so those from LidExtras belong to the trunk lid and those from
 * ShellExtras to the fixed shell.
 */
#include "content/models/cars/coachwork.h"
#include "content/models/cars/running_gear.h"

using namespace Palette;

// Seen looking along z.
void Coachwork::Plate(const Shaper& pen) {
    Lit(pen).Box({}, {0.42f, 0.105f, 0.02f}, kChalk.Shaded(0.88f));
    // The box is 0.01 deep from its centre, so marks at -0.012 lie just before the face that looks
    // back along z. Plain blocks stand for the characters.
    pen.Panel({-0.19f, 0, -0.012f}, {0.036f, 0.1f}, kBlue);
    for (const float x : {-0.13f, -0.08f, 0.f, 0.05f, 0.1f, 0.16f})
        pen.Panel({x, 0, -0.012f}, {0.03f, 0.058f}, kIron);
}

void Coachwork::Face(const Shaper& pen) const {
    const float end = surface.End(), corner = surface.CornerEnd(), waist = surface.Waist(end);
    // The grille stops 0.025 above the bumper and is never deeper than 0.33: with 0.3 between
    // waist and bumper it ends at 0.275.
    const float upper = 0.06f, lower = std::min(waist - shape.bumper - 0.025f, 0.33f),
                lampLower = std::min(lower, 0.23f);
    // With round lamps the grille runs out behind them; otherwise it begins 0.04 past the inner
    // end of the swept cluster.
    const float grille = shape.roundLamps ? corner - 0.08f : corner + 0.19f;

    if (style_ != CarStyle::Sports) {
        // Surround, opening and bars stand 0.005, 0.009 and 0.013 proud, so each shows over the
        // one before.
        Badge(grille - 0.018f, end, upper, lower, 0.005f).Outside(Plated(pen), kChrome);
        Badge(grille, end, upper + 0.014f, lower - 0.014f, 0.009f).Outside(pen, kSoot);
        // Bars start clear of the round lens, whose rim reaches at most about 0.18 past the
        // corner.
        const float barsFrom = shape.roundLamps ? corner + 0.22f : grille;
        // For a grille from 0.06 to 0.33 this gives five bars, at 0.11, 0.155, 0.2, 0.245 and
        // 0.29. The limit keeps the last one inside the opening.
        for (float depth = upper + 0.05f; depth < lower - 0.035f; depth += 0.045f)
            Badge(barsFrom, end, depth, depth + 0.012f, 0.013f).Outside(Plated(pen), kSteel);
    }
    Plated(OnWall(pen, end, waist - (upper + lower) / 2, 0.018f)).Disc({}, 0.04f, kWhite, kChrome, 8);

    const auto lens = [&](float along, float depth, float radius) {
        const Shaper lamp = OnWall(pen, along, surface.Waist(along) - depth, 0.012f);
        // The rim starts 0.03 inside the wall, so no gap opens where the body curves away from a
        // flat lamp.
        Plated(lamp).Lathe({{radius * 1.18f, -0.03f}, {radius * 1.18f, 0.012f}, {radius, 0.018f}}, kChrome,
                           LampSides());
        Lit(lamp).Disc({0, 0.018f, 0}, radius, kWhite, kLampLight.Shaded(0.85f), LampSides());
    };
    if (shape.roundLamps) {
        lens(corner + 0.07f, (upper + lower) / 2, (lower - upper) * 0.34f);
        Badge(corner - 0.27f, corner - 0.15f, 0.14f, 0.2f, 0.008f).Outside(Lit(pen), kAmber);
        return;
    }
    // Swept back round the corner, and narrowing as it goes.
    const float outer = Lerp(surface.CornerStart(), corner, 0.15f), inner = corner + 0.15f;
    const auto cluster = [&](float from, float to, float margin, float proud) {
        const auto depths = [&](float along) {
            // The lower edge drops from 0.13 at the outer end to the full depth shortly before the
            // corner. The margin insets a layer from top and bottom, which leaves the black
            // backing as a border.
            const float bottom = Lerp(0.13f, lampLower, InverseLerp(outer, corner - 0.1f, along)) - margin;
            // The middle row follows the bend in the wall 0.1 below the waist. Taking the smaller
            // value keeps the rows in order where the lamp ends above the bend.
            return Samples{upper - 0.015f + margin, std::min(0.1f, bottom), bottom};
        };
        return SkinPanel(
            [&](float along, float depth) {
                return surface.Wall(along, surface.Waist(along) - depth, proud);
            },
            surface.Stations(from, to), depths);
    };
    cluster(outer, inner, 0, 0.007f).Outside(pen, kSoot);
    cluster(outer + 0.015f, outer + 0.11f, 0.014f, 0.012f).Outside(Lit(pen), kAmber);
    // Starts 0.015 after the amber lamp, so a black line divides them.
    cluster(outer + 0.125f, inner - 0.015f, 0.014f, 0.012f)
        .Outside(Lit(pen), Lerp(kSlate, kPaneSheen, 0.55f));
    // At the full depth of 0.23 the radius is about 0.058, less than the 0.065 from either centre
    // to the corner, so the two beams do not touch.
    const float beams = (upper + lampLower) / 2, radius = (lampLower - upper) * 0.34f;
    for (const float along : {corner - 0.065f, corner + 0.065f})
        Lit(OnWall(pen, along, surface.Waist(along) - beams, 0.018f))
            .Disc({}, radius, kWhite, kLampLight, LampSides());
}

void Coachwork::TailLamp(const Shaper& pen) const {
    const bool upright = shape.rugged || style_ == CarStyle::Van;
    // The lamp stops 0.015 short of the corner. On a trunk, LidExtras resumes the black band 0.012
    // beyond it, which leaves the lid's joint free.
    const float inner = -surface.CornerEnd() + 0.015f, outer = -surface.CornerStart() - (upright ? 0.1f : 0);
    // Red takes the upper two thirds or so: from 0.09 to 0.25 the split falls at about 0.196, with
    // white and amber side by side beneath it.
    const float upper = 0.09f, lower = upright ? 0.42f : 0.25f, split = Lerp(upper, lower, 0.66f);
    Badge(inner, outer, upper, lower, 0.006f).Outside(pen, kSoot);
    Badge(inner + 0.012f, outer - 0.012f, upper + 0.012f, split, 0.011f).Outside(Lit(pen), kTailLamp);
    Badge(inner + 0.012f, inner + 0.11f, split + 0.008f, lower - 0.012f, 0.011f).Outside(Lit(pen), kChalk);
    Badge(inner + 0.12f, outer - 0.012f, split + 0.008f, lower - 0.012f, 0.011f).Outside(Lit(pen), kAmber);
}

void Coachwork::DoorFurniture(const Shaper& pen, bool rear) const {
    const float back = DoorBack(rear), front = DoorFront(rear), waist = surface.Waist(back);
    const Shaper handle = OnWall(pen, back + 0.17f, waist - 0.15f);
    handle.Patch({0, 0.004f, 0}, {0.05f, 0.11f}, kSoot);
    Plated(handle).Box({0, 0.018f, 0}, {0.026f, 0.018f, 0.16f}, kChrome);
    if (Near()) {
        // A negative offset goes into the car. At 0.07 the armrest lies beyond the door's lining,
        // which Door sets 0.04 in.
        const Shaper card = OnWall(pen, Lerp(back, front, rear ? 0.65f : 0.45f), waist - 0.27f, -0.07f);
        card.Box({}, {0.06f, 0.08f, 0.45f}, kPlastic);
        card.Box({0, 0.02f, 0}, {0.2f, 0.02f, rear ? 0.5f : 0.72f}, shape.seats.Shaded(1.15f));
    }
    // What follows is the mirror, which the front doors alone carry.
    if (rear) return;

    const Vec3 root = surface.Wall(front - 0.14f, surface.Waist(front) - 0.01f);
    const Vec3 mirror = root + Vec3(0.15f, 0.075f, 0), size(0.18f, shape.roof > 1.7f ? 0.17f : 0.11f, 0.08f);
    pen.Beam(root, mirror - kUp * 0.03f, {0.05f, 0.025f}, kSoot);
    if (Near()) pen.Cushion(mirror, size, kPlastic, 0.03f);
    else pen.Box(mirror, size, kPlastic);
    // The glass sits 0.002 behind the housing, which is 0.04 deep from its centre, and is 0.045
    // smaller each way to leave a rim.
    Plated(pen).Panel(mirror - kForward * 0.042f, Vec2(size) - 0.045f, kPaneSheen);
}

void Coachwork::BumperTrim(const Shaper& pen, bool front, PartVariant variant) const {
    // Signed ends let the shared parts below serve both bumpers; offsets multiplied by `way` point
    // outwards along the car.
    const float way = front ? 1 : -1, end = way * surface.End(), corner = way * surface.CornerEnd();
    const bool sport =
        variant == PartVariant::Sport || (variant == PartVariant::Stock && style_ == CarStyle::Sports);
    // Starts below the sill, at -0.04 of the bumper's height, to cover its lower edge.
    BumperPatch(BumperStart(front), end, -0.04f, 0.1f, 0.008f).Outside(pen, kPlastic);
    if (front) {
        // The sport version has taller openings from the same lower edge, with the lamp laid over
        // the side one.
        BumperPatch(corner + 0.14f, end, 0.17f, sport ? 0.72f : 0.5f, 0.007f).Outside(pen, kSoot);
        BumperPatch(corner - 0.2f, corner + 0.06f, 0.2f, sport ? 0.68f : 0.5f, 0.007f).Outside(pen, kSoot);
        BumperPatch(corner - 0.1f, corner + 0.02f, 0.28f, 0.43f, 0.012f).Outside(Lit(pen), kLampLight);
    } else {
        BumperPatch(corner + 0.02f, end, 0.1f, sport ? 0.6f : 0.36f, 0.007f).Outside(pen, kPlastic);
        BumperPatch(corner + 0.06f, corner + 0.22f, 0.5f, 0.6f, 0.007f)
            .Outside(Lit(pen), kTailLamp.Shaded(0.85f));
        // Turned so that the pipe's axis points backwards. The dark disc sits 0.002 inside the lip
        // and passes for the bore.
        const Shaper pipe = pen.At(OnBumper(corner - 0.12f, shape.sill + 0.06f), Euler(-90, 0, 0));
        const float bore = sport ? 0.05f : 0.034f;
        Plated(pipe).Lathe({{bore, -0.05f}, {bore, 0.05f}, {bore * 0.8f, 0.05f}}, kChrome, Steps(8));
        pipe.Disc({0, 0.048f, 0}, bore * 0.8f, kSoot, kSoot, Steps(8));
    }

    if (sport) {
        const auto blade = [&](float along, float out) {
            // The blade grows from nothing at the wheel arch and droops as it widens: at its full
            // 0.08 it hangs 0.024 lower.
            return OnBumper(along, shape.sill,
                            out * InverseLerp(BumperStart(front), corner - way * 0.3f, along)) -
                   kUp * (0.3f * out);
        };
        SkinPanel(blade, surface.Stations(BumperStart(front), end), Samples{0, 0.08f})
            .Outside(pen, kSoot)
            .Lining(pen, kSoot);
        for (const float x : {0.1f, 0.28f})
            pen.Box(OnBumper(end - way * x, shape.sill + 0.05f), {0.015f, 0.13f, 0.12f}, kSoot);
    }
    if (variant == PartVariant::Rally) {
        const auto at = [&](float along, float y) {
            // Takes the plan of the wall at bumper height and moves it straight up or down, so the
            // tubes keep upright and ignore the curve of the body.
            return surface.Wall(along, shape.bumper, 0.14f) + kUp * (y - shape.bumper);
        };
        // The front hoop rises 0.17 above the bumper, while the rear one stays 0.03 below it.
        const float low = shape.sill + 0.06f, top = shape.bumper + (front ? 0.17f : -0.03f),
                    post = end - way * 0.36f;
        Plated(pen).Tube({at(post, low) - kForward * (way * 0.15f), at(post, low), at(post, top - 0.06f),
                          at(post + way * 0.06f, top), at(end, top)},
                         0.025f, kChrome);
        // Starts on the wall itself and swings out to the tubes' distance. Like the hoop, it ends
        // at the middle to meet its mirror image.
        Plated(pen).Tube(
            {surface.Wall(way * surface.CornerStart(), low + 0.06f), at(corner - way * 0.2f, low + 0.06f),
             at(corner, low + 0.06f), at(end, low + 0.06f)},
            0.025f, kChrome);
        if (!front) return;
        const Shaper spot = pen.At(at(end - 0.17f, top - 0.1f), Euler(90, 0, 0));
        spot.Lathe({{0, -0.06f}, {0.075f, -0.02f}, {0.075f, 0.03f}}, kPlastic, 10);
        Lit(spot).Disc({0, 0.03f, 0}, 0.075f, kLampLight, kSafetyYellow, 10);
    }
}

void Coachwork::ShellExtras(const Shaper& pen) const {
    const auto onRoof = [&](float over, float across, float lift) {
        return surface.Canopy(over, across) + kUp * lift;
    };
    for (const Shaper& side : pen.BothSides()) {
        if (shape.rugged) {
            // The step keeps 0.1 clear of both wheel arches.
            const float from = shape.rearAxle + shape.ArchRadius() + 0.1f,
                        to = shape.frontAxle - shape.ArchRadius() - 0.1f;
            side.Box({shape.HalfWidth() - 0.02f, shape.sill - 0.02f, (from + to) / 2},
                     {0.16f, 0.04f, to - from}, kIron, 0.012f);
        }
        if (style_ == CarStyle::OffRoader) {
            side.Tube({onRoof(1.1f, 0.85f, 0), onRoof(1.14f, 0.85f, 0.11f), onRoof(1.92f, 0.85f, 0.11f),
                       onRoof(1.96f, 0.85f, 0)},
                      0.02f, kSoot, 5);
            for (const float over : {1.2f, 1.42f, 1.64f, 1.86f}) {
                const Vec3 rail = onRoof(over, 0.85f, 0.11f);
                // Setting x to zero runs the bar to the middle of the roof; the mirrored side
                // completes it.
                side.Beam(rail, rail * Vec3(0, 1, 1), {0.05f, 0.025f}, kIron);
            }
        } else if (style_ == CarStyle::Pickup) {
            const float x = surface.LidHalfWidth() + 0.02f, z = shape.back.foot - 0.14f,
                        top = shape.roof - 0.06f;
            Plated(side).Tube(
                {{x, shape.waist, z}, {x - 0.05f, top - 0.12f, z}, {x - 0.16f, top, z}, {0, top, z}}, 0.035f,
                kChrome);
            // A brace from the bed's edge, 0.75 further back, up to the hoop just below its bend.
            Plated(side).Tube({{x, shape.waist, z - 0.75f}, {x - 0.05f, top - 0.14f, z}}, 0.03f, kChrome);
        } else if (style_ == CarStyle::Van) {
            const Post from{shape.doorPost.foot - 0.2f, shape.doorPost.head - 0.2f},
                to{shape.back.foot + 0.35f, shape.back.head + 0.28f};
            CabinPanel(from, to, 0.12f, 0.8f, 4).Lifted(0.008f).Outside(Painted(side), kWhite.Shaded(0.82f));
            Badge(-surface.CornerStart(), DoorBack(false), 0.13f, 0.16f, 0.006f).Outside(side, kPlastic);
        } else if (style_ == CarStyle::Sports) {
            const float from = DoorBack(false) - 0.07f, to = shape.rearAxle + shape.ArchRadius() + 0.07f;
            const auto intake = [&](float share, float up) {
                // Full width at the top and 0.45 of it at the bottom, with the edge by the door
                // upright and the other one slanting.
                return surface.Wall(glm::mix(from, to, share * (0.45f + 0.55f * up)), 0.3f + 0.4f * up,
                                    0.006f);
            };
            SkinPanel(intake, Samples{0, 1}, SkinPanel::Steps(0, 1, 3)).Outside(side, kSoot);
        }
    }
    if (style_ == CarStyle::Hatchback || style_ == CarStyle::Sedan)
        pen.Beam(onRoof(1.85f, 0, 0), onRoof(1.95f, 0, 0.17f), {0.01f, 0.01f}, kSoot);
    if (style_ == CarStyle::Hatchback) {
        const auto visor = [&](float out, float across) {
            return surface.Canopy(2, across) + Vec3(0, -0.1f, -1) * out;
        };
        // Uses the samples that Roof takes across at near detail, so the visor's root meets the
        // roof's rear edge. It belongs to the shell and stays put when the lid moves. Over its
        // 0.16 of length it drops 0.016.
        SkinPanel(visor, Samples{0, 0.16f},
                  Samples{-1, -kPaneWidth, -0.7f, -0.35f, 0, 0.35f, 0.7f, kPaneWidth, 1})
            .Outside(Painted(pen))
            .Lining(pen, kSoot, 0.025f)
            .Edges(pen, kSoot, 0.025f);
    }
}

void Coachwork::LidExtras(const Shaper& pen) const {
    const float end = -surface.End(), corner = -surface.CornerEnd(), waist = surface.Waist(end);
    const bool spare = style_ == CarStyle::OffRoader;
    // The spare wheel takes the middle of the tail, so the plate moves 0.5 to one side.
    Plate(pen.At(surface.Wall(end + (spare ? 0.5f : 0), shape.bumper + 0.11f, 0.012f)));
    for (const Shaper& side : pen.BothSides()) {
        if (shape.tail != CarShape::Tail::Trunk) {
            Badge(end, end + 0.14f, 0.13f, 0.17f, 0.012f).Outside(Plated(side), kChrome);
            continue;
        }
        Badge(end, corner - 0.012f, 0.1f, 0.205f, 0.006f).Outside(side, kSoot);
        // A sedan has a short lamp by the corner; on the other trunks it runs almost to the
        // middle.
        Badge(style_ == CarStyle::Sedan ? corner - 0.22f : end + 0.08f, corner - 0.02f, 0.112f, 0.19f, 0.011f)
            .Outside(Lit(side), kTailLamp);
    }

    if (spare)
        ShapeWheel(pen.At(surface.Wall(end, waist - 0.06f, 0.12f), 90).Scaled(Vec3(0.8f)), shape, detail);
    if (style_ != CarStyle::Sports && style_ != CarStyle::Coupe) return;
    const bool wing = style_ == CarStyle::Sports;
    // The wing stands 0.2 above the deck on its struts, and the coupe's lip just 0.06.
    const Vec3 foot = surface.Deck(corner + 0.3f, 0.42f),
               blade(0, foot.y + (wing ? 0.2f : 0.06f), foot.z - 0.08f);
    const float span = shape.width * (wing ? 0.86f : 0.72f), chord = wing ? 0.16f : 0.1f;
    (wing ? pen : Painted(pen))
        .At(blade, 90)
        .Extrude({{-chord, -0.01f}, {-chord * 0.6f, 0.015f}, {chord, 0.04f}, {chord * 0.2f, -0.015f}}, span,
                 wing ? kPlastic : kWhite);
    // The quarter turn in the blade's placing points its profile backwards, so the edge at height
    // 0.04 trails and the blade tilts up to the rear.
    for (const Shaper& side : pen.BothSides()) {
        side.Beam(foot - kUp * 0.02f, {foot.x, blade.y - 0.02f, blade.z}, {0.02f, wing ? 0.1f : 0.05f},
                  kSoot);
        if (wing) Painted(side).Box(blade + Vec3(span / 2, 0.01f, 0), {0.015f, 0.12f, 0.34f}, kWhite);
    }
}
