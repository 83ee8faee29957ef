/*
 * Draws the outer body of a car as panels cut from one curved surface. Shell draws what stays
 * fixed, first one side and its mirror image, then the parts that span the car; Door, Hood,
 * TrunkLid and Bumper draw the pieces that fit into its openings. Neighbours join because both
 * take their edges from the same posts, stations and constants, so a cut has to move on both sides
 * of a seam. The build decides whether backs and edges are drawn too, and the detail how finely
 * panels are divided. Distant is a separate, coarse body that has its own wheels.
 */
#include "content/models/cars/coachwork.h"

using namespace Palette;

namespace {

using Tail = CarShape::Tail;

constexpr Color kHeadlining = kWhite;
// Roof ends the fixed strip at this share and Hood starts its panel there, so one value keeps the
// seam shut.
constexpr float kCowl = 0.07f; // share of the hood's length that stays on the shell
constexpr float kDoorThickness = 0.04f;
// Places along the canopy, where 0 to 1 is the windscreen, 1 to 2 the roof and 2 to 3 the back
// glass. Paint fills 0.93 to 1 and 2 to 2.1, and glass takes the rest of the two screens.
constexpr float kScreenTop = 0.93f, kBackTop = 2.1f;
constexpr int kMiddleScreenSteps = 4; // across the windscreen and the roof

// Foot and head move by the same amount, so the slant is kept; a negative distance moves the post
// forward.
CarShape::Post Behind(CarShape::Post post, float distance) {
    return {post.foot - distance, post.head - distance};
}

// The front edge of the front side window. Pillars fills the strip between it and the windscreen,
// which narrows from 0.07 at the foot to 0.045 at the head.
CarShape::Post BehindWindscreen(const CarShape& shape) {
    return {shape.windscreen.foot - 0.07f, shape.windscreen.head - 0.045f};
}

} // namespace

void Coachwork::Shell(const Shaper& pen) const {
    for (const Shaper& side : pen.BothSides()) {
        Flank(side);
        Pillars(side);
        Face(side);
        TailLamp(side);
        // Arch tells front from rear by the sign of the axle's position, so the front one must be
        // positive and the rear one must not.
        for (const float axle : {shape.frontAxle, shape.rearAxle}) Arch(side, axle);
    }
    Roof(pen);
    ShellExtras(pen);
    Underbody(pen);
    Dashboard(pen);
    RearQuarters(pen);
    if (build_ == Build::InPieces) EngineBay(pen);
}

void Coachwork::Flank(const Shaper& pen) const {
    const Shaper paint = Painted(pen);
    const float doorFront = DoorFront(false), doorBack = DoorBack(shape.FourDoors());
    // Splits the wall behind the doors where the cabin ends. With the cabin's foot at -1.0 and the
    // arch's rear edge at -1.6, the stretch between them gets an iron lining instead of cloth. If
    // the cabin reaches further back than the arch, that stretch is empty and is skipped below.
    const float cabinBack = std::max(shape.back.foot, BumperStart(false));
    for (const SkinPanel& panel : {WallPanel(BumperStart(true), surface.End(), shape.bumper),
                                   WingTop(shape.windscreen.foot, surface.CornerEnd())})
        Unseen(panel.Outside(paint), pen);

    // The strip under the doors runs below both of them on a four-door car, and its top is the
    // height at which Door begins.
    WallPanel(doorBack, doorFront, shape.sill, DoorBottom())
        .Outside(shape.rugged ? pen : paint, shape.rugged ? kPlastic : kWhite);
    const auto besideDoor = [&](const SkinPanel& panel, bool underHood = false) {
        panel.Outside(paint);
        // The wall ahead of the front door loses its lining away from the near detail; the other
        // walls keep theirs.
        if (Near() || !underHood) panel.Lining(pen, kCloth, kDoorThickness);
        if (build_ == Build::InPieces) panel.Edges(pen, kSteel, kDoorThickness);
    };
    besideDoor(WallPanel(doorFront, BumperStart(true), shape.sill), true);
    besideDoor(WallPanel(cabinBack, doorBack, shape.sill));
    if (cabinBack > BumperStart(false))
        WallPanel(BumperStart(false), cabinBack, shape.sill).Outside(paint).Lining(pen, kIron);
    besideDoor(WallPanel(-surface.CornerEnd(), BumperStart(false), shape.bumper));
    Unseen(WingTop(-surface.CornerEnd(), shape.back.foot).Outside(paint), pen);
}

void Coachwork::Pillars(const Shaper& pen) const {
    const auto solid = [&](const SkinPanel& panel) {
        panel.Outside(Painted(pen)).Lining(pen, kHeadlining, 0);
    };
    const auto post = [&](Post at) {
        // A strip 0.07 wide centred on the post. Its lift of 0.004 puts it above the window
        // frames, which Pane lifts by 0.003.
        CabinPanel(Behind(at, -0.035f), Behind(at, 0.035f), 0, kWindowTop)
            .Lifted(0.004f)
            .Outside(pen, kSoot)
            .Lining(pen, kPlastic, 0.03f);
    };
    solid(CabinPanel(shape.windscreen, BehindWindscreen(shape), 0, kWindowTop));
    // A long rear quarter needs more steps to follow the curve: 1.5 from window to back asks for
    // 6, while 0.4 asks for 2.
    solid(CabinPanel(shape.lastWindow, shape.back, 0, kWindowTop,
                     Steps(shape.lastWindow.foot - shape.back.foot > 1 ? 6 : 2)));
    solid(CabinPanel(shape.windscreen, shape.back, kWindowTop, 1, Steps(6)));
    // These strips beside the two screens cover one half of the car, and the mirrored side
    // supplies the other. Roof fills the middle between them.
    solid(CanopyPanel(SkinPanel::Steps(0, 1, Steps(3)), {kPaneWidth, 1}));
    solid(CanopyPanel(SkinPanel::Steps(2, 3, Steps(3)), {kPaneWidth, 1}));

    const Post lastDoor = shape.FourDoors() ? RearDoorPost() : shape.doorPost;
    if (shape.FourDoors()) post(shape.doorPost);
    // Where RearDoorPost falls back on the last window, the two are equal and there is neither a
    // post nor a fixed pane. The strict test also keeps the length that SideWindow divides by
    // above zero.
    if (lastDoor.foot > shape.lastWindow.foot) {
        post(lastDoor);
        SideWindow(pen, lastDoor, shape.lastWindow);
    }
    if (shape.FourDoors() && build_ == Build::InPieces) {
        const float z = shape.doorPost.foot, x = shape.HalfWidth() - 0.13f;
        pen.Beam({x, shape.sill, z}, {x, surface.Waist(z), z}, {0.06f, 0.09f}, kPrimer);
    }
}

void Coachwork::Roof(const Shaper& pen) const {
    // From the middle distance the edges of the glass meet those of the roof.
    const Samples pane = Near() ? Samples{-kPaneWidth, -0.7f, -0.35f, 0, 0.35f, 0.7f, kPaneWidth}
                                : SkinPanel::Steps(-kPaneWidth, kPaneWidth, kMiddleScreenSteps);
    // The roof takes the samples of the strips above both screens and adds the outer edges, so the
    // seven near samples become nine. Shared samples leave no cracks where the strips meet the
    // roof.
    Samples whole = pane;
    whole.insert(whole.begin(), -1);
    whole.push_back(1);
    for (const SkinPanel& panel : {CanopyPanel(SkinPanel::Steps(1, 2, Steps(6)), whole),
                                   CanopyPanel({kScreenTop, 1}, pane), CanopyPanel({2, kBackTop}, pane)})
        panel.Outside(Painted(pen)).Lining(pen, kHeadlining, 0);
    Screen(pen, 0, kScreenTop);
    // On a hatch the back glass belongs to the lid, and TrunkLid draws it between the same two
    // limits.
    if (shape.tail != Tail::Hatch) Screen(pen, kBackTop, 3);

    LidPanel(true, 0, kCowl).Outside(pen, kPlastic);
    // Two thin bars rest 0.015 above the foot of the glass. The first runs across from -0.62 to
    // -0.07 and the second from 0.05 to 0.6, both rising from 0.02 to 0.1 of the screen.
    for (const float across : {-0.62f, 0.05f})
        pen.Beam(surface.Canopy(0.02f, across) + kUp * 0.015f,
                 surface.Canopy(0.1f, across + 0.55f) + kUp * 0.015f, {0.016f, 0.012f}, kSoot);
}

// Glass in a black frame; `frame` is its width as a share of each of the pane's two parameters.
void Coachwork::Pane(const Shaper& pen, const SkinPanel::Surface& pane, Vec2 frame, int steps) const {
    const Samples across = SkinPanel::Steps(0, 1, steps), up = SkinPanel::Steps(0, 1, Steps(3));
    // Clearer from inside, so that the far windows do not darken the near ones.
    const Shaper glass = pen.With(CarLook::Blank().glass);
    SkinPanel(pane, across, up).Outside(glass);
    if (build_ == Build::InPieces) SkinPanel(pane, across, up).Inside(glass, kWhite.WithAlpha(0.3f));
    // The upright strips reuse the samples of the glass up its height and the level ones those
    // across it, so that frame and glass bend alike. The inner frame is laid before the lift and
    // stays close to the glass.
    for (const SkinPanel& strip :
         {SkinPanel(pane, Samples{0, frame.x}, up), SkinPanel(pane, Samples{1 - frame.x, 1}, up),
          SkinPanel(pane, across, Samples{0, frame.y}), SkinPanel(pane, across, Samples{1 - frame.y, 1})})
        (Near() ? strip.Lining(pen, kPlastic, 0.0005f) : strip).Lifted(0.003f).Outside(pen, kSoot);
}

void Coachwork::SideWindow(const Shaper& pen, Post from, Post to) const {
    const auto pane = [&](float share, float rise) {
        return surface.Cabin({glm::mix(from.foot, to.foot, share), glm::mix(from.head, to.head, share)},
                             rise * kWindowTop);
    };
    // Turns a frame width of 0.028 into a share of the window's length at its foot: a window 0.7
    // long gives 0.04. `from` has to lie ahead of `to`, or the share is negative or has no value.
    Pane(pen, pane, {0.028f / (from.foot - to.foot), 0.05f}, Steps(2));
}

void Coachwork::Screen(const Shaper& pen, float from, float to) const {
    const auto pane = [&](float across, float share) {
        // Moves 0 to 1 onto the full width of the glass, so 0.5 falls on the middle of the car.
        return surface.Canopy(glm::mix(from, to, share), (2 * across - 1) * kPaneWidth);
    };
    Pane(pen, pane, {0.02f, 0.05f}, Near() ? 6 : kMiddleScreenSteps);
}

void Coachwork::Arch(const Shaper& pen, float axle) const {
    const float radius = shape.ArchRadius(), lip = shape.rugged ? 0.075f : 0.045f,
                proud = shape.rugged ? 0.045f : 0.02f;
    // The angle below the axle at which the arch comes down to the sill. With a wheel radius of
    // 0.33, a sill at 0.21 and an arch radius of 0.4, the sine is 0.3. A sill at or above the axle
    // adds no further points.
    const float below = std::asin((shape.wheelRadius - shape.sill) / radius);
    const auto flare = [&](float angle, float out) {
        // The flare starts 0.012 inside the radius at which the walls are cut, which hides their
        // edge.
        const float reach = radius - 0.012f + lip * out;
        // Below the axle the sides drop straight down; following the circle would bring them back
        // in under the wheel.
        const float run = angle < 0 || angle > kPi ? Sign(std::cos(angle)) : std::cos(angle);
        // Proudest at the mouth and almost flush at the rim: 0.021 falls to 0.001 on an ordinary
        // car. The last 0.001 keeps the rim off the wall's own surface.
        return surface.Wall(axle + reach * run, shape.wheelRadius + reach * std::sin(angle),
                            proud * (1 - out * out) + 0.001f);
    };
    // A rugged car's flare shows its corners first.
    Samples angles = SkinPanel::Steps(0, kPi, Near() ? 10 : 8);
    if (below > 0) angles.insert(angles.begin(), -below), angles.push_back(kPi + below);
    SkinPanel(flare, angles, Samples{0, 1})
        .Outside(shape.rugged ? pen : Painted(pen), shape.rugged ? kPlastic : kWhite);

    // The well is dark towards the wheel and bare metal towards the car.
    const float inner = shape.HalfWidth() - shape.tyreWidth - 0.13f;
    Shaper::Ring mouth, back;
    for (const float angle : angles) {
        mouth.push_back(flare(angle, 0));
        // The back ring repeats the height and station of the mouth, so the well runs straight in.
        // Its depth is the same expression as `spine` in the floor and the engine bay, and these
        // have to change together.
        back.emplace_back(inner, mouth.back().y, mouth.back().z);
    }
    pen.Sheet({mouth, back}, kSoot, kSoot, Shading::Smooth);
    // Reversing the ring turns the face towards the wheel; below, the ring in its own order faces
    // the car.
    pen.Face({back.rbegin(), back.rend()}, kSoot);
    // In a closed car the front wells are hidden from within, and the rear ones are worth drawing
    // from close by only.
    if (build_ == Build::Closed && (axle > 0 || !Near())) return;
    const Color bare = axle > 0 ? kPrimer : kIron;
    pen.Sheet({back, mouth}, bare, bare.Shaded(0.6f), Shading::Smooth);
    pen.Face(back, bare.Shaded(0.85f));
}

void Coachwork::Door(const Shaper& pen, bool rear) const {
    // Draws a single door, on whichever side the pen stands for.
    WallPanel(DoorBack(rear), DoorFront(rear), DoorBottom())
        .Grooved(Painted(pen), kDoorThickness)
        .Lining(pen, kCloth, kDoorThickness);
    SideWindow(pen, rear ? shape.doorPost : BehindWindscreen(shape), rear ? RearDoorPost() : shape.doorPost);
    DoorFurniture(pen, rear);
}

void Coachwork::Hood(const Shaper& pen, PartVariant variant) const {
    Unseen(LidPanel(true, kCowl, 1).Grooved(Painted(pen), 0.012f), pen);
    if (build_ == Build::InPieces) HoodRibs(pen);
    const float middle = Lerp(shape.windscreen.foot, surface.CornerEnd(), 0.48f);
    // Tilts a fitting with the hood, taking the slope from points 0.1 behind and ahead of its
    // middle.
    const auto on = [&](const Shaper& side, float x) {
        const Vec3 point = surface.Deck(middle, x);
        return side.At(point, LookRotation(surface.Deck(middle + 0.1f, x) - surface.Deck(middle - 0.1f, x)));
    };
    if (variant == PartVariant::Sport || (variant == PartVariant::Stock && style_ == CarStyle::Coupe)) {
        const auto rib = [](float z, float half, float height) {
            return Shaper::Ring{
                {-half - 0.05f, -0.02f, z}, {-half, height, z}, {half, height, z}, {half + 0.05f, -0.02f, z}};
        };
        // The scoop rises towards the front, from below the hood's skin to 0.065 above it. Its
        // feet lie 0.02 deep so that the curve of the hood leaves no gap.
        Painted(on(pen, 0))
            .Sheet({rib(-0.3f, 0.14f, -0.01f), rib(0, 0.18f, 0.05f), rib(0.22f, 0.19f, 0.065f)}, kWhite,
                   kWhite, Shading::Faceted);
        // Set 0.005 behind the front edge, and reversed to face forward.
        const Shaper::Ring mouth = rib(0.215f, 0.19f, 0.065f);
        on(pen, 0).Face({mouth.rbegin(), mouth.rend()}, kSoot);
    }
    if (variant != PartVariant::Rally) return;
    for (const Shaper& side : pen.BothSides()) {
        const Shaper vent = on(side, 0.28f);
        vent.Box({}, {0.26f, 0.02f, 0.4f}, kSoot);
        for (int i = 0; i < 5; ++i)
            vent.At({0, 0.014f, 0.075f * float(i - 2)}, Euler(20, 0, 0))
                .Box({}, {0.24f, 0.008f, 0.05f}, kSteel);
    }
}

void Coachwork::HoodRibs(const Shaper& pen) const {
    const float x = surface.LidHalfWidth() - 0.07f, back = shape.windscreen.foot + 0.3f,
                front = surface.CornerStart() + 0.1f;
    // Keeps the ribs 0.03 below the skin; share 0 is the windscreen end and 1 the nose.
    const auto under = [&](float share, float across) {
        return surface.Deck(Lerp(back, front, share), x * across) - kUp * 0.03f;
    };
    for (const Shaper& side : pen.BothSides()) {
        side.Tube({under(0, 0), under(0, 1), under(0.5f, 1), under(1, 0.9f), under(1, 0)}, 0.02f, kSteel, 4);
        side.Tube({under(0, 1), under(0.5f, 0.5f), under(1, 0)}, 0.02f, kSteel, 4);
    }
}

void Coachwork::TrunkLid(const Shaper& pen) const {
    const float half = surface.LidHalfWidth(), waist = surface.Waist(-surface.End());
    // x crosses zero at the middle of the tail, so this one panel covers both halves. Its upper
    // rows match those of WallPanel, which lets the corners meet.
    const SkinPanel back([&](float x, float y) { return surface.Wall(x - surface.End(), y); },
                         SkinPanel::Steps(-half, half, Steps(4)),
                         Near() ? Samples{shape.bumper, waist - 0.1f, waist - 0.045f, waist}
                                : Samples{shape.bumper, waist - 0.1f, waist});
    back.Grooved(Painted(pen), 0.03f).Lining(pen, kIron, 0.03f);
    if (shape.tail != Tail::Bed) Unseen(LidPanel(false, 0, 1).Grooved(Painted(pen), 0.012f), pen);
    if (shape.tail == Tail::Hatch) Screen(pen, kBackTop, 3);
    LidExtras(pen);
}

void Coachwork::Bumper(const Shaper& pen, bool front, PartVariant variant) const {
    const float end = front ? surface.End() : -surface.End();
    // Rows crowd above 0.7 of the height, where OnBumper starts to round the top edge inwards.
    const SkinPanel half(
        [&](float along, float share) { return OnBumper(along, glm::mix(shape.sill, shape.bumper, share)); },
        surface.Stations(BumperStart(front), end),
        Near() ? Samples{0, 0.35f, 0.7f, 0.87f, 1} : Samples{0, 0.7f, 0.87f, 1});
    for (const Shaper& side : pen.BothSides()) {
        if (shape.rugged || style_ == CarStyle::Van) half.Outside(side, kIron);
        else half.Outside(Painted(side));
        if (build_ == Build::InPieces) half.Lining(side, kPlastic);
        BumperTrim(side, front, variant);
    }
    // Plate faces backwards as drawn, hence the half turn at the front; LidExtras places the rear
    // one without it.
    if (front) Plate(pen.At(OnBumper(end, Lerp(shape.sill, shape.bumper, 0.62f), 0.016f), 180));
}

void Coachwork::Distant(const Shaper& pen) const {
    const float end = surface.End(), corner = surface.CornerEnd(), side = surface.CornerStart();
    // Stations from tail to nose, which have to ascend. The deck below leaves out the first and
    // last, as it ends at the corners.
    const Samples around{-end, -corner, -side, shape.back.foot / 2, shape.windscreen.foot, side, corner, end};
    const auto heights = [&](float along) {
        return Samples{shape.sill, surface.Waist(along) - 0.1f, surface.Waist(along)};
    };
    const auto deck = [&](float along, float share) {
        return glm::mix(surface.Deck(along, 0), surface.Deck(along, kToEdge), share);
    };
    // Windows are opaque patches 0.02 above a cabin that is painted all over, so nothing needs to
    // be drawn inside.
    const auto dark = [&](const Shaper& half, const SkinPanel& pane) {
        pane.Lifted(0.02f).Outside(half, kNavy);
    };
    for (const Shaper& half : pen.BothSides()) {
        const Shaper paint = Painted(half);
        SkinPanel([&](float along, float y) { return surface.Wall(along, y); }, around, heights)
            .Outside(paint);
        SkinPanel(deck, Samples(around.begin() + 1, around.end() - 1), Samples{0, 1}).Outside(paint);
        CabinPanel(shape.windscreen, shape.back, 0, 1).Outside(paint);
        CanopyPanel({0, 1, 2, 3}, {0, 1}).Outside(paint);
        dark(half, CabinPanel(BehindWindscreen(shape), shape.lastWindow, 0.05f, kWindowTop));
        dark(half, CanopyPanel({0.05f, kScreenTop}, {0, kPaneWidth}));
        dark(half, CanopyPanel({kBackTop, 2.95f}, {0, kPaneWidth}));
        Badge(corner - 0.1f, corner + 0.22f, 0.1f, 0.21f, 0.01f).Outside(half, kLampLight);
        Badge(corner + 0.26f, end, 0.1f, 0.21f, 0.01f).Outside(half, kSoot);
        Badge(-corner - 0.15f, -corner + 0.15f, 0.1f, 0.22f, 0.01f).Outside(half, kTailLamp);
        for (const int wheel : {1, 3}) {
            // Turns the axis of the lathe from upright to sideways, so a positive height points
            // out of the car.
            const Shaper hub = half.At(shape.Hub(wheel), Euler(0, 0, -90));
            const float radius = shape.wheelRadius, face = shape.tyreWidth / 2;
            hub.Lathe({{radius, -face}, {radius, face}}, kRubber, 8);
            hub.Disc({0, face, 0}, radius, kRubber, kRubber, 8);
            hub.Disc({0, face + 0.02f, 0}, radius * shape.rim, kSteel, kSteel, 6);
        }
    }
}
