/*
 * Builds car parts from simple shapes given to a Shaper, keeping nothing between calls, so the
 * caller's pen alone decides where a part lands. The functions derive turned or refinished copies
 * of that pen, because lathes, discs and hoops go round their own y axis and must be swung onto
 * the axle, shaft or column. The wheel and the steering wheel also have a cheaper form for the
 * middle distance, with fewer sides and without the smallest pieces.
 */
#include "content/models/cars/running_gear.h"

using namespace Palette;

void ShapeWheel(const Shaper& pen, const CarShape& shape, Detail detail) {
    const bool near = detail == Detail::Near;
    const int sides = near ? 18 : 10;
    const Shaper wheel = pen.At({}, Euler(0, 0, -90));
    // `shape.rim` is a fraction of the wheel's radius. The profile points below pair a distance
    // from the axle with a position along it, `face` being the outer side and `-face` the inner
    // one.
    const float radius = shape.wheelRadius, rim = radius * shape.rim, face = shape.tyreWidth / 2;
    const Vec2 tread(radius - 0.02f, -face), shoulder(radius, face - 0.04f), lip(rim, face - 0.004f),
        well(rim - 0.035f, face - 0.06f);
    if (near) {
        wheel.Lathe({{0, -face}, tread, shoulder}, kRubber.Shaded(0.85f), sides);
        wheel.Lathe({shoulder, {radius - 0.03f, face}, lip}, kRubber.Shaded(1.15f), sides);
        wheel.Lathe({lip, {rim - 0.022f, face - 0.008f}}, kChrome, sides);
        wheel.Lathe({{rim - 0.022f, face - 0.008f}, well}, kIron, sides);
    } else {
        wheel.Lathe({tread, shoulder}, kRubber.Shaded(0.85f), sides);
        wheel.Lathe({shoulder, lip}, kRubber.Shaded(1.15f), sides);
        wheel.Lathe({lip, well}, Lerp(kChrome, kIron, 0.35f), sides);
    }
    wheel.Disc({0, well.y, 0}, well.x, kSlate, kSoot, sides);
    if (near) wheel.Lathe({{0.06f, face - 0.03f}, {0.05f, face + 0.004f}}, kChrome, 8);
    wheel.Disc({0, face + 0.004f, 0}, 0.05f, kIron, kSteel, near ? 8 : 5);

    // The spokes share a fixed total width, so more of them means thinner ones: 5 give a half
    // width of 0.028 m, 10 give 0.014 m.
    const float half = 0.14f / float(shape.spokes);
    // From the middle distance the bevels of a spoke are too narrow to see.
    const auto rib = [&](float z, float y, float width) {
        if (!near) return Shaper::Ring{{-width * 1.3f, y, z}, {width * 1.3f, y, z}};
        return Shaper::Ring{
            {-width * 1.3f, y - 0.03f, z}, {-width, y, z}, {width, y, z}, {width * 1.3f, y - 0.03f, z}};
    };
    for (int i = 0; i < shape.spokes; ++i) {
        wheel.At({}, 360.f * float(i) / float(shape.spokes))
            .Sheet({rib(0.03f, face - 0.002f, half), rib(rim - 0.015f, face - 0.012f, half * 0.8f)}, kChrome,
                   kChrome, Shading::Faceted);
    }
}

void ShapeEngine(const Shaper& pen) {
    const Shaper metal = pen.With(Finishes::Get().metal), gloss = pen.With(Finishes::Get().gloss);
    pen.Box({0, -0.2f, 0}, {0.24f, 0.1f, 0.42f}, kPlastic, 0.03f);
    metal.Box({0, -0.04f, 0}, {0.32f, 0.26f, 0.5f}, kSteel, 0.03f);
    metal.Box({0, 0.12f, 0}, {0.28f, 0.08f, 0.5f}, kChrome, 0.012f);
    gloss.Cushion({0, 0.19f, 0}, {0.24f, 0.09f, 0.47f}, kRed, 0.035f);
    pen.Rod({0.06f, 0.22f, 0.16f}, {0.06f, 0.25f, 0.16f}, 0.028f, kSafetyYellow);
    for (int i = 0; i < 4; ++i) {
        // Gives -0.165, -0.055, 0.055 and 0.165. The factors 0.7 and 0.2 draw the copper tubes
        // together, so the outermost end only 0.033 from the middle.
        const float z = 0.11f * (float(i) - 1.5f);
        pen.Box({-0.02f, 0.237f, z}, {0.05f, 0.016f, 0.05f}, kSoot);
        metal.Tube({{0.13f, 0.11f, z}, {0.23f, 0.1f, z}, {0.26f, 0, z * 0.7f}, {0.24f, -0.13f, z * 0.2f}},
                   0.024f, kCopper, 5);
        metal.Tube({{-0.13f, 0.12f, z}, {-0.2f, 0.18f, z}, {-0.25f, 0.12f, z}}, 0.026f, kChrome, 5);
    }
    pen.Rod({-0.25f, 0.08f, -0.22f}, {-0.25f, 0.08f, 0.22f}, 0.055f, kPlastic);
    pen.Rod({0.24f, -0.14f, 0.05f}, {0.24f, -0.16f, -0.26f}, 0.036f, kIron);
    gloss.Rod({-0.16f, -0.1f, 0.05f}, {-0.26f, -0.12f, 0.05f}, 0.045f, kBlue);
    metal.Rod({0, -0.07f, -0.25f}, {0, -0.07f, -0.29f}, 0.16f, kIron, 12);

    const Vec3 pulleys[] = {{0, -0.12f, 0.275f}, {0.12f, 0.02f, 0.275f}, {-0.03f, 0.1f, 0.275f}};
    for (int i = 0; i < 3; ++i) {
        // The belt is three straight pieces, and the remainder closes the loop from the last
        // pulley to the first. `out` shifts a piece 5 cm sideways from the line between two
        // centres. Its side follows from the order of `pulleys`: listed in reverse, the belt would
        // run on the inner side.
        const Vec3 from = pulleys[i], to = pulleys[(i + 1) % 3],
                   out = Normalized(glm::cross(to - from, kForward)) * 0.05f;
        metal.Rod(from - kForward * 0.03f, from + kForward * 0.02f, 0.052f, kChrome, 10);
        pen.Beam(from + out, to + out, {0.025f, 0.012f}, kSoot);
    }
}

void ShapeGearbox(const Shaper& pen) {
    // The quarter turn about x lays the lathe's axis along z, so the second number of a profile
    // point is a z.
    const Shaper metal = pen.With(Finishes::Get().metal), axis = metal.At({}, Euler(90, 0, 0));
    axis.Lathe({{0, -0.34f},
                {0.055f, -0.34f},
                {0.085f, -0.15f},
                {0.12f, 0.1f},
                {0.19f, 0.26f},
                {0.21f, 0.26f},
                {0.21f, 0.29f},
                {0.17f, 0.29f}},
               kSteel);
    // Starts where the steel profile ends and runs back inside it, which makes the open end a
    // hollow 7 cm deep.
    axis.Lathe({{0.17f, 0.29f}, {0.12f, 0.22f}, {0, 0.22f}}, kIron);
    metal.Rod({0, 0, -0.41f}, {0, 0, 0.35f}, 0.022f, kChrome, 6);
    metal.Rod({0, 0, -0.41f}, {0, 0, -0.385f}, 0.06f, kCopper, 8);
    pen.Box({0, 0, -0.03f}, {0.23f, 0.24f, 0.28f}, kBlue, 0.03f);
    for (const float z : {-0.11f, -0.03f, 0.05f}) metal.Box({0, 0, z}, {0.26f, 0.2f, 0.018f}, kSteel);
    pen.At({0, 0.12f, -0.1f}).Lathe({{0.05f, 0}, {0.015f, 0.06f}}, kRubber, 8);
    metal.Rod({0, 0.12f, -0.1f}, {0, 0.3f, -0.15f}, 0.01f, kChrome, 5);
    pen.Ball({0, 0.31f, -0.153f}, Vec3(0.032f), kRed);
}

void ShapeSteeringWheel(const Shaper& pen, Detail detail) {
    constexpr float kRadius = 0.165f;
    if (detail == Detail::Middle) {
        pen.At({}, Euler(90, 0, 0)).Hoop(kRadius, 0.034f, kRubber, 6);
        pen.Box({0, 0, 0.015f}, {0.11f, 0.1f, 0.06f}, kPlastic);
        return;
    }
    pen.At({}, Euler(90, 0, 0)).Hoop(kRadius, 0.034f, kRubber, 16);
    pen.Cushion({0, 0, 0.015f}, {0.11f, 0.1f, 0.06f}, kPlastic, 0.025f);
    pen.At({0, 0, -0.017f}, Euler(-90, 0, 0)).Disc({}, 0.022f, kChrome, kSteel, 8);
    // The spokes at -8 and 188 degrees mirror each other, sloping slightly down. Each runs from
    // 0.037 to 0.161, so its ends are hidden in the pad and the ring.
    for (const float angle : {-8.f, -90.f, 188.f})
        pen.At({}, Euler(0, 0, angle))
            .Box({kRadius * 0.6f, 0, 0.008f}, {kRadius * 0.75f, 0.034f, 0.012f}, kSteel);
}
