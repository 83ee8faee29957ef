/*
 * Fills the contact sheets of cars, props, figures, icons and widgets. ModelSheets pairs a name,
 * picture size and column count with a function, which stages a scene in the Studio and then
 * shoots it, so a Stage call decides what the shots after it show. Pictures land in the order they
 * are shot. Many functions take as many shots per subject as fill a row, so a change in shots
 * needs a look at the columns.
 */
#include "content/models/cars/car_objects.h"
#include "content/models/figures/figures.h"
#include "content/models/icons.h"
#include "content/screens/theme_sampler.h"
#include "gallery/sheets.h"
#include "kits/paint/paintable_model.h"

namespace {

// How StagePieces mounts the car's pieces: not at all, turned by their opening angles, or
// unturned.
enum class Assembly { Bare, Open, Shut };

void Show(Object& root, const Model& model, Vec3 position = {}, Quat rotation = {}) {
    root.AddChild("Model", position, rotation)->Add<MeshRenderer>(model);
}

void StageWhole(Studio& studio, CarStyle style) {
    studio.Stage([=](Object& root) { AddStandingCar(root, style, CarShape::Of(style).paint); });
}

// The shell and the pieces are separate models under one root, dressed in the same look so that
// their paint matches. The variant is asked of every piece, not of a single part.
void StagePieces(Studio& studio, CarStyle style, Assembly assembly,
                 PartVariant variant = PartVariant::Stock) {
    studio.Stage([=](Object& root) {
        CarModel& car = CarModel::Of(style);
        const CarLook look = CarLook::Of(car.shape.paint);
        Show(root, look.Dress(car.Shell()));
        if (assembly == Assembly::Bare) return;
        for (const CarPiece& piece : car.Pieces()) {
            Show(root, look.Dress(car.Piece(piece.part, variant).model), piece.mount,
                 assembly == Assembly::Open ? Euler(piece.openAngles) : Quat());
        }
    });
}

void ThreeSides(Studio& studio) {
    studio.Shoot(38, 14);
    studio.Shoot(90, 2);
    studio.Shoot(148, 16);
}

void Cars(Studio& studio) {
    for (const CarStyle style : kCarStyles) {
        StageWhole(studio, style);
        ThreeSides(studio);
        const CarModel& car = CarModel::Of(style);
        // The fourth picture of a car, which completes its row of four: from the driver's eye
        // towards a point 1 ahead, slightly aside and 0.15 lower, with a view of 62 degrees.
        studio.ShootFrom(car.DriverEye(), car.DriverEye() + Vec3(0.1f, -0.15f, 1), 62);
    }
}

void ProjectCar(Studio& studio, CarStyle style) {
    for (const Assembly assembly : {Assembly::Bare, Assembly::Open, Assembly::Shut}) {
        StagePieces(studio, style, assembly);
        studio.ShootFrom({2.3f, 1.7f, 3}, {0, 0.55f, 0.5f}, 42);
        studio.ShootFrom({2.3f, 1.7f, -3.2f}, {0, 0.65f, -0.5f}, 42);
    }
}

void Variants(Studio& studio) {
    // Two variants with two shots each give a style one full row. The loop below adds two pictures
    // per style, the middle model and then the far one, so there two styles share a row.
    for (const CarStyle style : {CarStyle::Hatchback, CarStyle::Sedan}) {
        for (const PartVariant variant : {PartVariant::Sport, PartVariant::Rally}) {
            StagePieces(studio, style, Assembly::Shut, variant);
            studio.Shoot(25, 16);
            studio.Shoot(155, 12);
        }
    }
    for (const CarStyle style : kCarStyles) {
        for (const bool far : {false, true}) {
            CarModel& car = CarModel::Of(style);
            studio.Stage([&](Object& root) {
                // Middle gives a mesh alone, so it borrows the materials of the whole car to make
                // a model.
                Show(root, CarLook::Of(car.shape.paint)
                               .Dress(far ? car.Far() : Model{car.Middle(true), car.Whole().materials}));
            });
            studio.Shoot(38, 14);
        }
    }
}

// A stripe along the right side at the height of the door handles, and a spot on the hood: paint that is
// not one colour shows whether the middle model wears it in the same places as the near one. The stripe is
// the car's opposite colour, so that it shows on every car.
void Spray(PaintableModel& paint, const CarShape& shape) {
    constexpr float kStripe = 0.09f, kSpot = 0.3f, kStep = 0.05f; // m
    // 0.7 of the way up from sill to waist: with a sill at 0.3 and a waist at 0.9 the stripe runs
    // at 0.72.
    const float height = Lerp(shape.sill, shape.waist, 0.7f);
    const Color opposite{1 - shape.paint.r, 1 - shape.paint.g, 1 - shape.paint.b, 1};
    // The steps are shorter than the sphere size, so the dabs overlap into an unbroken stripe. It
    // covers the middle four fifths of the car: for a length of 4, from -1.6 to about 1.6.
    for (float z = -shape.length * 0.4f; z <= shape.length * 0.4f; z += kStep)
        paint.PaintSphere({shape.HalfWidth(), height, z}, kStripe, opposite);
    // Halfway between the foot of the windscreen and the front end: with the foot at 0.8 and a
    // length of 4, at z 1.4.
    paint.PaintSphere({0, shape.waist, (shape.windscreen.foot + shape.length / 2) / 2}, kSpot, kBlack);
}

// Both pictures of a pair use the same renderer with both meshes and differ only in the switching
// distance, so what differs between them comes from the meshes.
void StageAtDistance(Studio& studio, CarStyle style, bool middle, bool sprayed) {
    studio.Stage([=](Object& root) {
        CarModel& car = CarModel::Of(style);
        const CarLook look = CarLook::Of(car.shape.paint);
        const auto body = root.AddChild("Model")->Add<MeshRenderer>(look.Dress(car.Whole()));
        body->middleMesh = car.Middle(true);
        // A distance of 0 brings the middle mesh in at once, however near the camera stands; the
        // far distance holds it back for the near picture.
        body->middleDistance = middle ? 0 : CarModel::kFarDistance;
        if (!sprayed) return;
        const auto paint = body->object->Add<PaintableModel>();
        // Renderer and paint are set before Spray, which already paints on this component.
        paint->renderer = body;
        paint->paint = look.paint;
        paint->autoSave = false;
        Spray(*paint, car.shape);
    });
}

// Each car near and from the middle distance, side by side, at the size that the game shows it at each range:
// where the one takes over from the other, the switch should not be seen. Each is shown plain and sprayed.
void Distances(Studio& studio) {
    constexpr float kGameView = 60, kGameHeight = 720, kEyeHeight = 1.6f; // degrees, pixels, m
    // Narrows the view so that a small picture shows the car as large as the game does: tan(30°) *
    // 225 / 720 is about 0.18, which gives a view of about 20.5 degrees. The 225 is the picture
    // height of the "distances" sheet in ModelSheets, and the two must stay equal.
    const float view = 2 * std::atan(std::tan(kGameView / 2 * kRadiansPerDegree) * 225 / kGameHeight);
    for (const CarStyle style : kCarStyles) {
        for (const bool sprayed : {false, true}) {
            for (const float distance : {7.f, 10.f, 15.f}) {
                for (const bool middle : {false, true}) {
                    StageAtDistance(studio, style, middle, sprayed);
                    const Vec3 target(0, 0.7f, 0);
                    // The target is at 0.7, and adding the rest of the eye height puts the camera
                    // at 1.6. The distance is measured along the ground, so the line of sight is
                    // slightly longer.
                    studio.ShootFrom(
                        target + Euler(0, 38, 0) * kForward * distance + kUp * (kEyeHeight - 0.7f), target,
                        view / kRadiansPerDegree);
                }
            }
        }
    }
}

void Props(Studio& studio) {
    for (int i = 0; i < kPropCount; ++i) {
        const Model& model = PropModel(Prop(i));
        // Lifts the model by its lowest point so that it stands on height 0: a mesh that reaches
        // down to -0.2 is raised by 0.2.
        studio.Stage([&](Object& root) { Show(root, model, -kUp * model.mesh->LocalBounds().min.y); });
        for (const float yaw : {40.f, 90.f, 220.f}) studio.Shoot(yaw, 25);
    }
}

void Figures(Studio& studio) {
    const auto shoot = [&](const std::function<Ref<Animator>(Object&)>& add, const char* clip,
                           float seconds) {
        studio.Stage(
            [&](Object& root) {
                const Ref<Animator> animator = add(root);
                // With no transitions left, nothing leads the animator away from the clip under
                // test, and `seconds` picks the moment of it that is shown.
                animator->transitions.clear();
                animator->speedOfClip.clear();
                animator->firstClip = clip;
            },
            seconds);
        studio.ShootFrom({2.6f, 1.5f, 3.2f}, {0, 0.95f, 0}, 29);
    };
    // Even looks wave and odd ones idle, which makes a row of six.
    for (int look = 0; look < 6; ++look)
        shoot([=](Object& root) { return AddPassenger(root, look); }, look % 2 ? "Idle" : "Wave", 0.2f);
    for (const char* clip : {"LookAround", "Walk", "Carry", "Work", "PickUp", "Sleep"}) {
        // An early and a later moment of each clip, side by side, so that the movement can be
        // judged from stills.
        for (const float seconds : {0.05f, 0.5f})
            shoot([](Object& root) { return AddWalkingBot(root, Palette::kOrange); }, clip, seconds);
    }
    for (const CarStyle style : {CarStyle::Hatchback, CarStyle::Van, CarStyle::Sports}) {
        const Vec3 seat = CarModel::Of(style).PassengerSeat();
        // Unlike the figures above, this passenger keeps its transitions, since it is the EnterCar
        // flag that has to bring it into its seated pose.
        studio.Stage(
            [&](Object& root) {
                AddStandingCar(root, style, CarShape::Of(style).paint);
                AddPassenger(*root.AddChild("Passenger", seat), 0)->SetBool("EnterCar", true);
            },
            0.2f);
        // Both cameras are placed relative to the seat, so cars of different sizes are framed
        // alike: first from the side, then from the front.
        for (const Vec3 from : {Vec3(4, 0.8f, 0), Vec3(1, 1.2f, 4)})
            studio.ShootFrom(seat + from, seat + kUp * 0.4f, 32);
    }
}

// Icons arrive as finished pictures, so they are pasted into the sheet without staging a scene.
void Icons(Studio& studio) {
    for (const CarStyle style : kCarStyles) studio.Paste(ModelIcons::Car(style, CarShape::Of(style).paint));
    for (const CarPart part : {CarPart::Hood, CarPart::FrontBumper, CarPart::RearBumper}) {
        for (const PartVariant variant : {PartVariant::Sport, PartVariant::Rally})
            studio.Paste(
                ModelIcons::Part(CarStyle::Sedan, part, variant, CarShape::Of(CarStyle::Sedan).paint));
    }
    for (int i = 0; i < kPropCount; ++i) studio.Paste(ModelIcons::Of(Prop(i)));
}

void Widgets(Studio& studio) {
    studio.Stage(&AddThemeSampler);
    studio.ShootFrom(kUp, kUp + kForward, 60);
}

} // namespace

std::vector<ContactSheet> ModelSheets() {
    std::vector<ContactSheet> sheets{
        {"cars", {500, 260}, 4, Cars},           {"variants", {500, 280}, 4, Variants},
        {"distances", {400, 225}, 6, Distances}, {"props", {300, 220}, 6, Props},
        {"figures", {280, 360}, 6, Figures},     {"icons", ModelIcons::kCarSize, 5, Icons},
        {"widgets", {1280, 720}, 1, Widgets},
    };
    // A sheet for every car style follows the fixed ones, named after its shape.
    for (const CarStyle style : kCarStyles)
        sheets.push_back({std::string(CarShape::Of(style).name), {900, 520}, 2, [=](Studio& studio) {
                              // The style is captured by value, because the sheet is shot long
                              // after this loop has ended.
                              ProjectCar(studio, style);
                          }});
    return sheets;
}
