#include "content/models/cars/car_model.h"

#include "content/models/cars/coachwork.h"
#include "content/models/cars/running_gear.h"
#include "content/models/paint_layout.h"
#include "content/models/unwrap.h"
#include "engine/graphics/simplify.h"

namespace {

using Build = Coachwork::Build;

constexpr float kCasterCell = 0.12f; // m

// Indexed by CarPart, so the order has to match that enum; PartsOf also counts on it for the
// number of parts. The wheels come first, with the left ones even and the right ones odd, which
// IsWheel and the wheel code below depend on.
constexpr std::string_view kPartNames[] = {
    "FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel", "Engine",       "DriverSeat",
    "PassengerSeat",  "SteeringWheel",   "LeftDoor",      "RightDoor",      "LeftRearDoor", "RightRearDoor",
    "Hood",           "TrunkLid",        "FrontBumper",   "RearBumper"};

// A type of its own lets Global make and keep one blank look without arguments. Its two materials
// are the placeholders that Dress looks for.
struct BlankLook : CarLook {
    BlankLook() : CarLook(Of(Palette::kPrimer)) {}
};

bool IsWheel(CarPart part) { return part <= CarPart::RearRightWheel; }
bool IsRearDoor(CarPart part) { return part == CarPart::LeftRearDoor || part == CarPart::RightRearDoor; }
bool IsLeftDoor(CarPart part) { return part == CarPart::LeftDoor || part == CarPart::LeftRearDoor; }

// Lists the parts in the enum's order: all 16 for a car with four doors, 14 without the rear
// doors.
std::vector<CarPart> PartsOf(const CarShape& shape) {
    std::vector<CarPart> parts;
    for (std::size_t i = 0; i < std::size(kPartNames); ++i) {
        if (shape.FourDoors() || !IsRearDoor(CarPart(i))) parts.push_back(CarPart(i));
    }
    return parts;
}

Model Drafted(const std::function<void(const Shaper&)>& draw) {
    ModelDraft draft;
    draw(Shaper(draft));
    return draft.Finish();
}

Model Drawn(const std::function<void(const Shaper&)>& draw) {
    const Model model = Drafted(draw);
    UnwrapForPainting(model, CarLook::Blank().paint);
    return model;
}

// Works just once for a slot: later calls return the stored mesh and ignore the model and the cell
// size.
const MeshPtr& Coarser(MeshPtr& slot, const Model& model, float cellSize) {
    if (!slot) slot = std::make_shared<Mesh>(Simplified(model.mesh->Read(), cellSize));
    return slot;
}

// A mesh drawn afresh to stand in for `near`: it takes one section for each of near's materials, in their
// order, so that it wears whatever near wears, and its paint lies on near's paint texture as near's does.
const MeshPtr& StandIn(MeshPtr& slot, const Model& near, const std::function<void(const Shaper&)>& draw) {
    if (slot) return slot;
    const Model drawn = Drafted(draw);
    Geometry geometry = drawn.mesh->Read();
    // One section for each near material, empty until filled. If near has paint, glass and rubber
    // and the drawing has rubber and paint, the result is paint, an empty section, rubber.
    std::vector<Geometry::Section> sections(near.materials.size());
    for (std::size_t i = 0; i < drawn.materials.size(); ++i) {
        const auto found = std::ranges::find(near.materials, drawn.materials[i]);
        if (found == near.materials.end())
            throw std::logic_error(
                fmt::format("The material {} is not the near model's", drawn.materials[i]->name));
        sections[found - near.materials.begin()] = std::move(geometry.sections[i]);
    }
    // The sections have to be in near's order before the paint is copied, because the same index
    // is used for both meshes below.
    geometry.sections = std::move(sections);
    const std::size_t paint =
        std::ranges::find(near.materials, CarLook::Blank().paint) - near.materials.begin();
    // If near has no blank paint, the search ends at size() and there is no layout to copy. So
    // `near` has to be an undressed model.
    if (paint < near.materials.size()) CopyPaintLayout(near.mesh->Read(), paint, geometry, paint);
    slot = std::make_shared<Mesh>(std::move(geometry));
    return slot;
}

// A slot without a mesh has not been drawn yet. The reference returned is to the slot itself, so
// it lasts as long as the CarModel.
const Model& Cached(Model& slot, const std::function<void(const Shaper&)>& draw) {
    if (!slot.mesh) slot = Drawn(draw);
    return slot;
}

// The part's origin in the car's space, and the angles to which it opens.
std::pair<Vec3, Vec3> HingeOf(const Coachwork& car, CarPart part) {
    const CarShape& shape = car.shape;
    const float bumperHeight = (shape.sill + shape.bumper) / 2, end = car.surface.End();
    switch (part) {
        case CarPart::Engine: {
            // Halfway between the foot of the windscreen and the nose, then 6 cm back: a foot at
            // 0.8 and a length of 4.4 give (0.8 + 2.2) / 2 - 0.06 = 1.44.
            const float z = (shape.windscreen.foot + shape.length / 2) / 2 - 0.06f;
            return {{0, car.surface.Waist(z + 0.3f) - 0.25f, z}, {}};
        }
        // The shape gives the passenger's seat, on the right; the driver's is its mirror image in
        // x.
        case CarPart::DriverSeat: return {shape.Seat() * Vec3(-1, 1, 1), {}};
        case CarPart::PassengerSeat: return {shape.Seat(), {}};
        case CarPart::SteeringWheel: return {car.SteeringWheel().position, {}};
        case CarPart::LeftDoor:
        case CarPart::RightDoor:
        case CarPart::LeftRearDoor:
        case CarPart::RightRearDoor: {
            // The side flips both the hinge's x and the angle, so left doors turn by +62 degrees
            // and right doors by -62, each away from the car.
            const float side = IsLeftDoor(part) ? -1 : 1;
            return {car.surface.Wall(car.DoorFront(IsRearDoor(part)), shape.waist - 0.25f) * Vec3(side, 1, 1),
                    {0, -62 * side, 0}};
        }
        case CarPart::Hood: return {car.surface.Deck(shape.windscreen.foot + 0.18f, 0), {-55, 0, 0}};
        case CarPart::TrunkLid:
            // A pickup's tailgate hinges at bumper height and drops backwards; other lids hinge at
            // the top and swing up, hence the opposite sign.
            if (shape.tail == CarShape::Tail::Bed) return {car.surface.Wall(-end, shape.bumper), {-88, 0, 0}};
            return {car.surface.Canopy(shape.tail == CarShape::Tail::Hatch ? 2.1f : 3, 0), {65, 0, 0}};
        case CarPart::FrontBumper: return {car.surface.Wall(end, bumperHeight, -0.1f), {}};
        case CarPart::RearBumper: return {car.surface.Wall(-end, bumperHeight, -0.1f), {}};
        // Just the wheels are left, and their numbers 0 to 3 are also the hub's corners.
        default: return {shape.Hub(int(part)), {}};
    }
}

// Draws a part where it sits on the car, in the car's space. The variant affects the hood and the
// bumpers alone; other parts ignore it.
void DrawFitted(const Shaper& pen, const Coachwork& car, CarPart part,
                PartVariant variant = PartVariant::Stock) {
    switch (part) {
        case CarPart::Engine: return ShapeEngine(pen.At(HingeOf(car, part).first));
        case CarPart::DriverSeat: return car.Seat(pen.Mirrored());
        case CarPart::PassengerSeat: return car.Seat(pen);
        case CarPart::SteeringWheel:
            return ShapeSteeringWheel(pen.At(car.SteeringWheel().position, car.SteeringWheel().rotation),
                                      car.detail);
        case CarPart::LeftDoor:
        case CarPart::RightDoor:
        case CarPart::LeftRearDoor:
        case CarPart::RightRearDoor:
            return car.Door(IsLeftDoor(part) ? pen.Mirrored() : pen, IsRearDoor(part));
        case CarPart::Hood: return car.Hood(pen, variant);
        case CarPart::TrunkLid: return car.TrunkLid(pen);
        case CarPart::FrontBumper:
        case CarPart::RearBumper: return car.Bumper(pen, part == CarPart::FrontBumper, variant);
        default:
            // Left wheels are right wheels seen in a mirror. Rear left is 2, so 2 | 1 gives corner
            // 3, the rear right hub, and the mirrored pen carries it over to the left. Using the
            // left hub here would put the wheel back on the right.
            return ShapeWheel((int(part) % 2 ? pen : pen.Mirrored()).At(car.shape.Hub(int(part) | 1)),
                              car.shape, car.detail);
    }
}

// The engine is left out because a closed car hides it.
void DrawClosed(const Shaper& pen, CarStyle style, bool withWheels, Detail detail = Detail::Near) {
    const Coachwork car(style, Build::Closed, detail);
    car.Shell(pen);
    for (const CarPart part : PartsOf(car.shape)) {
        if (part != CarPart::Engine && (withWheels || !IsWheel(part))) DrawFitted(pen, car, part);
    }
}

} // namespace

CarLook CarLook::Of(Color paint) {
    return {MakeMaterial({.name = "Paint", .color = paint, .smoothness = 0.75f, .metallic = 0.25f}),
            MakeMaterial(
                {.name = "Window", .color = Palette::kCarGlass, .smoothness = 0.9f, .seeThrough = true})};
}

const CarLook& CarLook::Blank() { return Global<BlankLook>(); }

// Takes a copy, so the cached model keeps its blank materials while the mesh stays shared. A model
// that is already dressed has no blanks left and comes back unchanged.
Model CarLook::Dress(Model model) const {
    std::ranges::replace(model.materials, Blank().paint, paint);
    std::ranges::replace(model.materials, Blank().glass, glass);
    return model;
}

CarModel& CarModel::Of(CarStyle style) {
    // The model is constructed on the first request for a style; a map's entries do not move, so
    // references stay good as other styles are added.
    return Global<std::map<CarStyle, CarModel>>().try_emplace(style, style).first->second;
}

CarModel::CarModel(CarStyle of) : style(of), shape(CarShape::Of(of)) {}

const Model& CarModel::Shell() {
    return Cached(shell_, [&](const Shaper& pen) { Coachwork(style, Build::InPieces).Shell(pen); });
}

// A simplified shell for casting shadows. It reuses the shell's materials, so simplifying has to
// keep the sections in their order.
const Model& CarModel::ShellCaster() {
    if (!shellCaster_.mesh)
        shellCaster_ = {Coarser(shellCaster_.mesh, Shell(), kCasterCell), Shell().materials};
    return shellCaster_;
}

const Model& CarModel::Body() {
    return Cached(body_, [&](const Shaper& pen) { DrawClosed(pen, style, false); });
}

const Model& CarModel::Whole() {
    return Cached(whole_, [&](const Shaper& pen) { DrawClosed(pen, style, true); });
}

const Model& CarModel::Far() {
    return Cached(far_, [&](const Shaper& pen) { Coachwork(style, Build::Closed).Distant(pen); });
}

const MeshPtr& CarModel::Middle(bool withWheels) {
    return StandIn(middles_[withWheels], withWheels ? Whole() : Body(),
                   [&](const Shaper& pen) { DrawClosed(pen, style, withWheels, Detail::Middle); });
}

const MeshPtr& CarModel::MiddleWheel(bool left) {
    return StandIn(middleWheels_[left], Wheel(left), [&](const Shaper& pen) {
        ShapeWheel(left ? pen.Mirrored() : pen, shape, Detail::Middle);
    });
}

// Drawn around its own origin rather than at a hub, so one mesh serves both front and rear on its
// side.
const Model& CarModel::Wheel(bool left) {
    return Cached(wheels_[left], [&](const Shaper& pen) { ShapeWheel(left ? pen.Mirrored() : pen, shape); });
}

// A soft dark patch under the car: half black in the middle, fading to clear 0.22 outside the
// body's outline.
const Model& CarModel::GroundShade() {
    return Cached(shade_, [&](const Shaper& pen) {
        const auto ring = [&](float margin) {
            // An octagon, a rectangle with its corners cut. The margin cancels out in x - cut,
            // which is always half the width less 0.45, so the straight sides keep their length
            // and just move in or out. The small height keeps the patch from flickering against
            // the ground.
            const float x = shape.HalfWidth() + margin, z = shape.length / 2 + margin, cut = 0.45f + margin,
                        y = 0.025f;
            return Shaper::Ring{{cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z},  {x, y, z - cut},
                                {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut}, {-x, y, cut - z}};
        };
        const Shaper veil = pen.With(Finishes::Get().veil);
        const Shaper::Ring core = ring(-0.25f);
        veil.Loft({ring(0.22f), core}, kClear, kBlack.WithAlpha(0.5f), Shading::Smooth);
        // The ring is passed in reverse to turn the face's winding round.
        veil.Face({core.rbegin(), core.rend()}, kBlack.WithAlpha(0.5f));
    });
}

// Makes a part whose origin is its hinge, by drawing it shifted by -mount. Placed at `mount` it
// fits the shell, and turning it about its origin opens it.
CarPiece CarModel::MakePiece(CarPart part, PartVariant variant) {
    const Coachwork car(style, Build::InPieces);
    const auto [mount, openAngles] = HingeOf(car, part);
    const Model model =
        IsWheel(part) ? Wheel(int(part) % 2 == 0)
                      : Drawn([&](const Shaper& pen) { DrawFitted(pen.At(-mount), car, part, variant); });
    return {part, kPartNames[int(part)], model, mount, openAngles, model.mesh->LocalBounds()};
}

const std::vector<CarPiece>& CarModel::Pieces() {
    if (pieces_.empty()) {
        for (const CarPart part : PartsOf(shape)) pieces_.push_back(MakePiece(part, PartVariant::Stock));
    }
    return pieces_;
}

const CarPiece& CarModel::Piece(CarPart part, PartVariant variant) {
    // Asking for a part that the style lacks, such as a rear door on a two-door car, gives the
    // index one past the end, and at() throws.
    if (variant == PartVariant::Stock)
        return Pieces().at(std::ranges::find(Pieces(), part, &CarPiece::part) - Pieces().begin());
    // Other variants are made one at a time on request and kept under both part and variant.
    if (!variants_.contains({part, variant}))
        variants_.emplace(std::pair(part, variant), MakePiece(part, variant));
    return variants_.at({part, variant});
}

Vec3 CarModel::DriverEye() const {
    // The eye is 55% of the way from waist to roof, but at most 0.33 above the waist. With a waist
    // of 0.9, a roof at 1.4 gives 1.175, while one at 1.7 would give 1.34 and is held to 1.23.
    return {DriverSeat().x, std::min(Lerp(shape.waist, shape.roof, 0.55f), shape.waist + 0.33f),
            DriverSeat().z - 0.08f};
}

// A point on the ground, 0.85 out from the car's side and level with the foot of the door post.
Vec3 CarModel::ExitPoint(bool left) const {
    return {(shape.HalfWidth() + 0.85f) * (left ? -1.f : 1.f), 0, shape.doorPost.foot};
}

Bounds CarModel::LowerBox() const {
    const float x = shape.HalfWidth() - 0.02f, z = shape.length / 2;
    // The bottom is kept at 0.26 or higher even if the sill is lower. The top is where CabinBox
    // begins, so the two boxes meet without a gap; change both together.
    return {{-x, std::max(shape.sill, 0.26f), -z}, {x, shape.waist - 0.05f, z}};
}

Bounds CarModel::CabinBox() const {
    const float x = shape.HalfWidth() - shape.lean;
    // The windows slope, so each end lies midway between the foot and head of the glass: a
    // windscreen from 0.8 to 0.2 ends the box at 0.5.
    return {{-x, shape.waist - 0.05f, (shape.back.foot + shape.back.head) / 2},
            {x, shape.roof, (shape.windscreen.foot + shape.windscreen.head) / 2}};
}
