/*
 * Shapes workshop props from simple solids and keeps the finished models. A table pairs each prop
 * with its name and drawing function; the first request for a prop runs that function on a fresh
 * draft, and later ones return the stored model. The same functions serve the full and the plain
 * models, as only the pen they are given differs. Sizes are in metres, with y up.
 */
#include "content/models/props.h"

#include "content/models/cars/running_gear.h"

namespace {

using namespace Palette;

// Returns a new pen and leaves the given one alone, so the finish holds just for the calls made on
// the result.
Shaper Metal(const Shaper& pen) { return pen.With(Finishes::Get().metal); }
Shaper Gloss(const Shaper& pen) { return pen.With(Finishes::Get().gloss); }

void Chassis(const Shaper& pen) {
    // kAxle is the distance from the middle to either axle, so the axles are 2.7 m apart.
    constexpr float kHeight = 0.33f, kAxle = 1.35f;
    pen.Box({0, kHeight, -0.05f}, {1.44f, 0.04f, 1.8f}, kPrimer, 0.012f);
    pen.Box({0, kHeight + 0.05f, -0.05f}, {0.24f, 0.12f, 1.8f}, kSteel, 0.04f);
    pen.Box({0, kHeight + 0.08f, -1.72f}, {0.66f, 0.18f, 0.4f}, kRed, 0.05f);
    // The two inner crossbars sit at the ends of the sills, which run from z = -0.95 to 0.85, and
    // are wider so that they reach them at x = 0.74.
    for (const float z : {-2.f, -0.95f, 0.85f, 1.98f})
        pen.Box({0, kHeight, z}, {std::abs(z) > 1 ? 1.3f : 1.5f, 0.11f, 0.1f}, kIron, 0.02f);
    for (const Shaper& side : pen.BothSides()) {
        side.Box({0.42f, kHeight, 0}, {0.1f, 0.13f, 4}, kIron, 0.02f);
        side.Box({0.74f, kHeight, -0.05f}, {0.09f, 0.1f, 1.8f}, kIron, 0.02f);
        for (const float z : {-kAxle, kAxle}) {
            side.Rod({0, kHeight, z}, {0.72f, kHeight, z}, 0.04f, kRubber);
            Metal(side).Rod({0.7f, kHeight, z}, {0.73f, kHeight, z}, 0.16f, kSteel, 12);
            side.Box({0.715f, kHeight + 0.06f, z - 0.11f}, {0.06f, 0.13f, 0.07f}, kRed, 0.015f);
            std::vector<Vec3> coil;
            // A spring of 25 points, 60 degrees apart: 24 steps make 4 turns and climb 0.264 m,
            // which stays within the 0.32 m of the rod drawn through it.
            for (int i = 0; i <= 24; ++i)
                coil.push_back(Euler(0, 60.f * float(i), 0) * Vec3(0.06f, 0.011f * float(i), 0));
            side.At({0.56f, kHeight + 0.03f, z}).Tube(coil, 0.013f, kSafetyYellow, 4);
            side.Rod({0.56f, kHeight, z}, {0.56f, kHeight + 0.32f, z}, 0.025f, kSteel, 6);
            side.Beam({0.56f, kHeight + 0.32f, z}, {0.42f, kHeight + 0.05f, z - 0.2f}, {0.06f, 0.03f}, kIron);
        }
    }
}

// Open, 0.6 m by 0.44 m.
void Crate(const Shaper& pen, Color color) {
    // A dark filling that ends at 0.24 m, below the top slats' upper edge at 0.325 m, passes for
    // the hollow inside.
    pen.Block({}, {0.55f, 0.24f, 0.39f}, color.Shaded(0.45f));
    // Each pass draws one long side, one short side and two corner posts; the half turn supplies
    // the opposite ones.
    for (const Shaper& half : {pen, pen.At({}, 180)}) {
        for (const float y : {0.06f, 0.17f, 0.28f}) {
            half.Box({0, y, 0.205f}, {0.58f, 0.09f, 0.02f}, color);
            half.Box({0.285f, y, 0}, {0.02f, 0.09f, 0.42f}, color);
        }
        for (const float x : {-0.275f, 0.275f})
            half.Block({x, 0, 0.195f}, {0.06f, 0.34f, 0.06f}, color.Shaded(0.78f), 0.008f);
    }
}

void MetalCrate(const Shaper& pen) {
    Crate(pen, kWood);
    // Here x is the place along z and y the height. The three lower bars are 0.125 m apart, and
    // the upper two lie over the gaps, 0.08 m higher, which is just the thickness of a bar.
    for (const Vec2 at :
         {Vec2(-0.125f, 0.29f), {0, 0.29f}, {0.125f, 0.29f}, {-0.062f, 0.37f}, {0.062f, 0.37f}})
        Metal(pen).Box({0, at.y, at.x}, {0.47f, 0.08f, 0.11f}, kChrome, 0.018f);
}

void ChipCrate(const Shaper& pen) {
    Crate(pen, kBlue);
    for (const float z : {-0.13f, -0.04f, 0.05f, 0.14f}) {
        // Leaning back 28 degrees, a board's lower edge comes to about 0.22 m, just inside the
        // crate's filling, so it doesn't seem to float.
        const Shaper board = pen.At({0, 0.33f, z}, Euler(-28, 0, 0));
        board.Box({}, {0.46f, 0.24f, 0.012f}, kCircuit);
        board.Box({0, 0.11f, 0}, {0.36f, 0.022f, 0.016f}, kSafetyYellow);
        for (const float x : {-0.14f, 0.f, 0.14f}) {
            board.Box({x, 0.045f, 0}, {0.095f, 0.045f, 0.018f}, kChrome);
            // Narrower but taller and thicker than the chrome box at the same place, so the chrome
            // shows only at the sides, as the chip's pins.
            board.Box({x, 0.045f, 0}, {0.07f, 0.07f, 0.03f}, kSoot);
        }
    }
}

void AxleStand(const Shaper& pen) {
    for (int i = 0; i < 4; ++i) {
        const Shaper leg = pen.At({}, 90.f * float(i));
        leg.Beam({0.12f, 0, 0.12f}, {0.025f, 0.26f, 0.025f}, {0.04f, 0.025f}, kRed);
        // At this height the legs have leaned in from 0.12 to about 0.1, so the bar's ends meet
        // them. Move it up or down and its length and z must change too.
        leg.Box({0, 0.06f, 0.1f}, {0.2f, 0.03f, 0.01f}, kRed);
    }
    pen.Box({0, 0.25f, 0}, {0.085f, 0.08f, 0.085f}, kRed, 0.012f);
    Metal(pen).Box({0, 0.3f, 0}, {0.04f, 0.16f, 0.04f}, kSteel);
    // Centred half its thickness below kAxleStandHeight, so that its top is at exactly that
    // height.
    pen.Box({0, kAxleStandHeight - 0.015f, 0}, {0.13f, 0.03f, 0.07f}, kIron, 0.008f);
}

void SprayCan(const Shaper& pen) {
    // A lathe call takes one colour, so the body is three bands. They share a radius and 14 sides,
    // and each begins at the height where the last ended, which leaves no gap.
    Gloss(pen).Lathe({{0.036f, -0.09f}, {0.036f, -0.03f}}, kRed, 14);
    Gloss(pen).Lathe({{0.036f, -0.03f}, {0.036f, 0.02f}}, kChalk, 14);
    Gloss(pen).Lathe({{0.036f, 0.02f}, {0.036f, 0.07f}}, kRed, 14);
    Metal(pen).Lathe({{0, -0.097f}, {0.038f, -0.097f}, {0.036f, -0.09f}}, kChrome, 14);
    Metal(pen).Lathe({{0.036f, 0.07f},
                      {0.038f, 0.076f},
                      {0.031f, 0.078f},
                      {0.025f, 0.094f},
                      {0.014f, 0.102f},
                      {0, 0.102f}},
                     kChrome, 14);
    pen.Rod({0, 0.1f, 0}, {0, 0.124f, 0}, 0.01f, kChalk);
    pen.Rod({0, 0.116f, 0}, {0, 0.116f, 0.014f}, 0.004f, kSoot, 6);
}

void Wrench(const Shaper& pen) {
    // The outline is drawn with its length along y; the quarter turn lays it along z, with the
    // jaws forward and the ring behind the grip.
    const Shaper flat = Metal(pen).At({}, Euler(90, 0, 0));
    // The points run up one side, through the bottom of the jaws at x = 0, and down the other as a
    // mirror image, so change them in pairs.
    flat.Extrude({{-0.013f, -0.11f},
                  {-0.015f, 0.13f},
                  {-0.042f, 0.16f},
                  {-0.044f, 0.195f},
                  {-0.022f, 0.228f},
                  {-0.019f, 0.18f},
                  {0, 0.168f},
                  {0.019f, 0.18f},
                  {0.022f, 0.228f},
                  {0.044f, 0.195f},
                  {0.042f, 0.16f},
                  {0.015f, 0.13f},
                  {0.013f, -0.11f}},
                 0.013f, kChrome);
    Metal(pen).At({0, 0, -0.132f}).Hoop(0.025f, 0.016f, kChrome, 10);
    pen.Cushion({}, {0.038f, 0.024f, 0.16f}, kRed, 0.009f);
}

void WeldingTorch(const Shaper& pen) {
    pen.Cushion({}, {0.04f, 0.046f, 0.16f}, kBlue, 0.014f);
    pen.Box({0, -0.03f, 0.04f}, {0.014f, 0.02f, 0.05f}, kRed, 0.004f);
    Metal(pen).Tube({{0, 0, 0.07f}, {0, 0.004f, 0.15f}, {0, -0.006f, 0.19f}, {0, -0.03f, 0.22f}}, 0.009f,
                    kChrome);
    Metal(pen)
        .At({0, -0.025f, 0.214f}, Euler(130, 0, 0))
        .Lathe({{0, 0}, {0.016f, 0}, {0.016f, 0.035f}, {0.009f, 0.06f}, {0, 0.06f}}, kCopper, 8);
    pen.Tube({{0, 0, -0.07f}, {0, -0.005f, -0.13f}, {0, -0.04f, -0.18f}, {0, -0.12f, -0.2f}}, 0.011f,
             kRubber);
}

struct Recipe {
    std::string_view name;
    void (*draw)(const Shaper&);
};

// Rows are found by the number of the Prop, so their order must be that of the enum. A row too
// many does not compile, but a missing one leaves an empty name and a null function at the end.
constexpr Recipe kRecipes[kPropCount] = {
    {"Chassis", Chassis},
    {"MetalCrate", MetalCrate},
    {"ChipCrate", ChipCrate},
    {"AxleStand", AxleStand},
    {"Engine", ShapeEngine},
    {"Gearbox", ShapeGearbox},
    {"Wheel", [](const Shaper& pen) { ShapeWheel(pen, CarShape::Of(CarStyle::Hatchback)); }},
    {"SprayCan", SprayCan},
    {"Wrench", Wrench},
    {"WeldingTorch", WeldingTorch},
};

// A type of its own, because Global keeps one object for each type: with the bare map, plain and
// full models would share one store.
struct PlainModels : std::map<Prop, Model> {};

} // namespace

const Model& PropModel(Prop prop) {
    // Elements of a std::map don't move when others are added, so the returned reference stays
    // good. The icons rely on this mesh lasting too, as they are filed under its address.
    Model& model = Global<std::map<Prop, Model>>()[prop];
    if (!model.mesh) {
        ModelDraft draft;
        kRecipes[static_cast<int>(prop)].draw(Shaper(draft));
        model = draft.Finish();
    }
    return model;
}

const Model& PlainPropModel(Prop prop) {
    Model& model = Global<PlainModels>()[prop];
    if (!model.mesh) {
        ModelDraft draft;
        kRecipes[static_cast<int>(prop)].draw(Shaper(draft).Plain());
        model = draft.Finish();
    }
    return model;
}

// Needs no model to be built; the view is of a string literal, so it may be kept.
std::string_view PropName(Prop prop) { return kRecipes[static_cast<int>(prop)].name; }
