#include "content/workshop/project_cars.h"

#include "ads/placement/coffe_break_service.h"
#include "content/models/props.h"
#include "content/models/shaper.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/drivable_car.h"
#include "content/workshop/car_seats.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "content/workshop/tuning_screen.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/core/tutorial/tutorial.h"
#include "game/core/utilities/look_at.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/player/loose_item.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/proto_car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"
#include "game/workshop/tuning/tuning_car.h"
#include "kits/paint/paintable_model.h"
#include "kits/vehicle/dentable.h"

namespace {

using enum CarPart;

constexpr float kPartReach = 17, kOutlineReach = 11; // m, beyond which they are not drawn
constexpr float kPartMargin =
    0.03f; // by which its collider stands out of the body's, so that it can be aimed at

bool IsWheel(CarPart part) { return part <= RearRightWheel; }
bool IsInside(CarPart part) { return part >= Engine && part <= SteeringWheel; }
bool IsSideDoor(CarPart part) { return part >= LeftDoor && part <= RightRearDoor; }

// Holds the car still on stands for as long as it lacks a wheel.
class AxleStands final : public Component {
public:
    explicit AxleStands(Ref<Vehicle> vehicle, Ref<Object> stands) : vehicle_(vehicle), stands_(stands) {}

private:
    void OnFrame() override {
        const bool needed =
            !std::ranges::all_of(vehicle_->wheels, [](Ref<VehicleWheel> wheel) { return wheel->Running(); });
        if (stands_->ActiveSelf() == needed) return;
        stands_->SetActive(needed);
        vehicle_->body->SetKinematic(needed || Linker::instance()->menu);
    }

    Ref<Vehicle> vehicle_;
    Ref<Object> stands_;
};

// Builds one car as a bare shell, and its parts one by one.
class ProjectCar {
public:
    ProjectCar(Linker& linker, int id, Ref<Object> place)
        : model_(CarModel::Of(kProjects[id].style)),
          look_(CarLook::Of(kProjects[id].paint)),
          root_(place->AddChild(std::string(model_.shape.name))) {
        car = AddRootCar(*AddVehicle(*root_, model_.style), model_.style, id);
        car->body = root_->AddChild("Shell")->Add<MeshRenderer>(look_.Dress(model_.Shell()));
        car->body->shadowModel = model_.ShellCaster();
        car->body->object->Add<Dentable>();
        AddCarPaint(*car, car->body, look_, TuningCar::kBody);
        table_ = car->carConstructor = root_->Add<CarConstructor>();
        table_->tuningCar = car->tuningCar;
        table_->testMaterial = GhostMaterial();
        table_->detailsParent = place->AddChild(root_->name + "Parts");
        linker.carInfo.push_back({table_, car->carController, car->carEnterExit});
        AddStands();
        AddReadiness();
        AddIconZone();
    }

    const std::vector<CarPiece>& Pieces() const { return model_.Pieces(); }

    // `pose` is where it lies, as the car's place sees it.
    Ref<RootElement> AddPart(const CarPiece& piece, const Pose& pose) {
        const Ref<RootElement> part = MakePart(piece, pose, table_->detailsParent);
        const Ref<Object> mount = root_->AddChild(part->object->name + "Mount", piece.mount);
        if (IsWheel(piece.part)) LinkWheel(*part, int(piece.part));
        if (piece.openAngles != Vec3(0)) AddHinge(*part, piece, mount, false);
        if (piece.part == DriverSeat) car->carEnterExit->carDetail = part;
        if (piece.part == PassengerSeat) car->carEnterExit->passengerDetail = part;

        table_->constructorData.push_back({part});
        table_->detailsDuplicate->push_back(AddGhost(*mount, piece));
        table_->posDataDetailReady.push_back(pose.position);
        table_->rotDataDetailReady.push_back(pose.rotation);
        car->carReadyControl->elementRun.push_back(part->carElement);
        return part;
    }

    // A part from the shop, which waits inactive until it is brought out or was left on the car. It bears the
    // name of the stock part of its slot, and so takes that one's mount and ghost.
    Ref<RootElement> AddVariant(const PartOffer& offer) {
        const CarPiece& piece = model_.Piece(offer.part, offer.variant);
        if (!store_) store_ = root_->Parent()->AddChild(root_->name + "Store");
        const Ref<RootElement> part = MakePart(piece, {}, store_);
        part->key = offer.Key();
        // Its paint is its own, and not that of the stock part whose name it bears.
        if (const Ref<PaintableModel> paint = part->object->Get<PaintableModel>())
            paint->saveName = fmt::format("Paint{}{}", part->key, car->id);
        if (piece.openAngles != Vec3(0))
            AddHinge(*part, piece, root_->Require(part->object->name + "Mount"), true);
        part->object->SetActive(false);
        car->carReadyControl->buyedDetals.push_back(part->carElement);
        return part;
    }

    Ref<RootCar> car;

private:
    Ref<RootElement> MakePart(const CarPiece& piece, const Pose& pose, Ref<Object> parent) {
        const Ref<Object> object = parent->AddChild(std::string(piece.name), pose.position, pose.rotation);
        object->tag = Tag::kBodyPart;
        const Ref<RootElement> part = object->Add<RootElement>();
        part->key = "Part" + object->name;
        part->meshRenderer = object->Add<MeshRenderer>(look_.Dress(piece.model));
        part->colliderElement =
            object->Add<BoxCollider>(piece.box.Size() + 2 * kPartMargin, piece.box.Center());
        object->Add<Outline>()->color = Palette::kSafetyYellow;
        object->Get<Outline>()->drawDistance = kOutlineReach;
        object->Get<Outline>()->SetEnabled(false);
        object->Add<KeptInReach>();
        if (!IsWheel(piece.part) && !IsInside(piece.part)) object->Add<Dentable>();
        Describe(*(part->carElement = object->Add<CarElement>()), piece);
        AddCarPaint(*car, part->meshRenderer, look_,
                    piece.part == FrontBumper  ? TuningCar::kFrontBumper
                    : piece.part == RearBumper ? TuningCar::kRearBumper
                                               : TuningCar::kBody);

        Economise(*part, IsInside(piece.part));
        if (part->carElement->detachable) part->data = Hanging(piece);
        return part;
    }

    void Describe(CarElement& element, const CarPiece& piece) const {
        element.id = car->id;
        element.wheel = IsWheel(piece.part);
        element.distanceCheck = element.ignoreCollider = IsInside(piece.part);
        element.hood = piece.part == Hood;
        element.threshold = piece.part == TrunkLid;
        element.frontBumper = piece.part == FrontBumper;
        element.rearBumper = piece.part == RearBumper;
        element.detachable = piece.part >= Hood;
        element.tuningElement = element.hood || element.frontBumper || element.rearBumper;
        if (element.hood) car->tuningCar->hoods.push_back(element);
        if (element.frontBumper) car->tuningCar->frontBumpers.push_back(element);
        if (element.rearBumper) car->tuningCar->rearBumpers.push_back(element);

        // Low on the right, and the farther off the larger it is, so that the crosshair stays clear.
        const float bulk = glm::length(piece.box.Size());
        element.attachRot = {0, 50, 0};
        element.attachOffset = Vec3(0.25f, -0.1f, -0.2f) + Vec3(0.42f, -0.24f, 0.45f) * bulk -
                               Euler(element.attachRot) * piece.box.Center();
    }

    // Thirty loose parts are most of what the workshop costs to draw. On the car, a part counts for more.
    static void Economise(const RootElement& part, bool inside) {
        const auto show = [renderer = part.meshRenderer, inside](bool fitted) {
            renderer->castsShadow = fitted && !inside;
            renderer->drawDistance = fitted && !inside ? std::numeric_limits<float>::infinity() : kPartReach;
        };
        show(false);
        part.carElement->OnAttach += [show] { show(true); };
        part.carElement->OnDetach += [show] { show(false); };
    }

    void LinkWheel(RootElement& part, int corner) const {
        const VehicleWheel& spring = *car->carController->wheels[corner];
        part.wheelParent = spring.hub;
        part.wheelCollider = spring.object;
        spring.object->SetActive(false);
    }

    static std::shared_ptr<DeformableData> Hanging(const CarPiece& piece) {
        constexpr float kSag = 14, kFlap = 28; // degrees; a loose bumper drops far enough to be seen
        if (piece.part >= FrontBumper)
            return std::make_shared<DeformableData>(
                DeformableData{.axis = kRight * piece.box.max.x * 0.8f, .zLimit = kSag});
        const float swing = kFlap * Sign(piece.openAngles.x);
        return std::make_shared<DeformableData>(
            DeformableData{.lowXLimit = std::min(swing, 0.f), .highXLimit = std::max(swing, 0.f)});
    }

    void AddHinge(RootElement& part, const CarPiece& piece, Ref<Object> hinge, bool variant) const {
        const Ref<DoorCar> door = part.object->Add<DoorCar>();
        door->doorCar = IsSideDoor(piece.part);
        door->target = hinge;
        door->openRot = piece.openAngles;
        door->openSound = Sounds::Clip(Sound::CarDoorOpen);
        door->closeSound = Sounds::Clip(Sound::CarDoorClose);
        if (piece.part == LeftDoor) table_->driverDoor = door;
        if (door->doorCar && !variant) AddDoorZone(piece, door);

        const Vec3 outwards = door->doorCar        ? kRight * Sign(piece.mount.x)
                              : piece.part == Hood ? kUp
                                                   : -kForward;
        const Ref<Object> handle =
            part.object->AddChild("Handle", piece.box.Center() + outwards * (piece.box.Size() / 2.f + 0.1f));
        handle->tag = Tag::kCarButton;
        handle->Add<SphereCollider>(0.16f)->SetTrigger(true);
        handle->Add<CarButton>()->door = door;
        AddFloatingSign(handle, "Badge", 0, {14, 14})
            .Group("Ring")
            .Stretch()
            .Backed(Theme::Shape::Disc, Palette::kSafetyYellow)
            .Icon("Icon", "cursor-pointer", 9)
            .Tinted(Palette::kDarkText);
        handle->SetActive(false);

        constexpr Ref<Object> CarConstructor::* kIcons[] = {
            &CarConstructor::leftDoorIcon,     &CarConstructor::rightDoorIcon,
            &CarConstructor::leftDoorRearIcon, &CarConstructor::rightDoorRearIcon,
            &CarConstructor::hoodIcon,         &CarConstructor::trunkIcon};
        part.iconInteractive = handle;
        if (variant) table_->hoodTuningIcons.push_back(handle);
        else (*table_).*kIcons[int(piece.part) - int(LeftDoor)] = handle;
    }

    // Where the player stands to work a side door by the HUD's action button, on the car, since the door
    // swings and can be carried away.
    void AddDoorZone(const CarPiece& piece, Ref<DoorCar> door) const {
        constexpr float kDepth = 0.9f, kClearance = 0.1f; // m
        const float side = Sign(piece.mount.x), half = piece.box.Size().x / 2;
        const Vec3 middle = piece.mount + piece.box.Center();
        const Vec3 centre{middle.x + side * (half + kClearance + kDepth / 2), 1, middle.z};
        AddTriggerBox(root_, std::string(piece.name) + "Zone", {kDepth, 2, piece.box.Size().z}, centre)
            ->Add<DoorTrigger>()
            ->door = door;
    }

    static Ref<RootElement> AddGhost(Object& mount, const CarPiece& piece) {
        const Ref<Object> object = mount.AddChild(fmt::format("{}Ghost", piece.name));
        const Ref<RootElement> ghost = object->Add<RootElement>();
        ghost->meshRenderer = object->Add<MeshRenderer>(piece.model);
        ghost->colliderElement = AddGhostCollider(*object, piece.box);
        object->Add<ProtoCarElement>();
        object->SetActive(false);
        return ghost;
    }

    void AddStands() const {
        const Ref<Object> stands = root_->AddChild("Stands");
        for (int corner = 0; corner < 4; ++corner) {
            const Ref<Object> stand =
                stands->AddChild("Stand", Flat(model_.shape.Hub(corner)) * Vec3(0.85f, 0, 0.55f));
            stand->SetLocalScale({1, model_.shape.Floor() / kAxleStandHeight, 1});
            const auto renderer = stand->Add<MeshRenderer>(PropModel(Prop::AxleStand));
            renderer->drawDistance = kPartReach;
            renderer->isStatic = true; // they stay until the car drives off them
        }
        MergeStatic(*stands);
        car->carController->body->SetKinematic(true);
        root_->Add<AxleStands>(car->carController, stands);
    }

    void AddReadiness() const {
        CarReadyContol& check = *(car->carReadyControl = root_->Add<CarReadyContol>());
        const Ref<Object> counter = root_->AddChild("Counter", kUp * (model_.shape.roof + 0.35f));
        const Pane sign = WorldSign(counter, "Sign", {84, 34}, 0.008f);
        sign->SetLocalRotation(Euler(0, 180, 0));
        const Ref<Label> text =
            sign.Group("Count").Stretch().Backed(Theme::Shape::Pill, Palette::kPanel)->Add<Label>("", 22.f);
        text->bold = true;
        check.carCanvasDetail = counter->Add<Game::CarCanvasDetail>();
        check.carCanvasDetail->detailText = text;

        ParticleEmitter& confetti =
            *(check.complitedParticle =
                  root_->AddChild("Confetti", kUp * model_.shape.roof, LookRotation(kUp, kForward))
                      ->Add<ParticleEmitter>());
        confetti.speed = {2, 5};
        confetti.lifetime = {1, 1.6f};
        confetti.spread = 55;
        confetti.gravity = 6;
        confetti.startColor = Palette::kSafetyYellow;
    }

    void AddIconZone() const {
        const Ref<TriggerActivator> zone =
            AddTriggerBox(root_, "IconZone", model_.LowerBox().Size() + Vec3(3, 0, 3), kUp)
                ->Add<TriggerActivator>();
        zone->carConstructor = table_;
        zone->doorLeft = zone->doorRight = zone->hood = zone->trunk = true;
        car->carEnterExit->triggerIcons = {zone->object};
    }

    CarModel& model_;
    CarLook look_;
    Ref<Object> root_;
    Ref<Object> store_; // where the parts from the shop wait
    Ref<CarConstructor> table_;
};

// Names are read from beside the parts; from further off fourteen of them are clutter, and cost as many
// draws.
constexpr float kNameReach = 4; // m

// The part's name over it, from where it lies until it is fitted; it stands upright and square to the view,
// however the part lies.
void AddHintLabel(RootElement& part) {
    constexpr float kFine =
        0.004f; // m a unit: about a metre wide, at a resolution that keeps the letters sharp
    const Pane sign = AddFloatingSign(part.object, "HintLabel", 0, {240, 40}, kFine);
    sign->Parent()->Get<LookAt>()->upright = true;
    sign.As<WorldCanvas>()->drawDistance = kNameReach;
    sign.Group("Plate")
        .Stretch()
        .Backed(Theme::Shape::Pill, Palette::kSafetyYellow)
        .Label("Name", part.key)
        .Stretch({14, 0}) // a long name shrinks to fit
        .FontSize(Theme::kBodyText)
        .Bold()
        .Tinted(Palette::kDarkText);
    part.hintHelper = sign->Parent()->Add<HintHelper>();
    part.hintHelper->part = part.meshRenderer;
}

// On its flattest side if it is thin, as doors and wheels are.
Pose LyingAt(Vec3 spot, const CarPiece& piece) {
    const bool thin = IsWheel(piece.part) || IsSideDoor(piece.part);
    const Quat rotation = thin ? Euler(0, 0, 90 * Sign(piece.mount.x)) : Quat();
    const Bounds box = piece.box.Transformed(ComposeMatrix({}, rotation));
    return {spot - Flat(box.Center()) + kUp * (kPartMargin - box.min.y), rotation};
}

} // namespace

void AddProjectCars(DayScene& scene) {
    for (int id = 0; id < std::ssize(kProjects); ++id) {
        const Ref<Object> place = scene.town->Require(fmt::format("ProjectCar{}", id));
        ProjectCar project(*scene.linker, id, place);
        // The wide parts, which come last, lie along the sides, where the first spots are.
        std::size_t spot = project.Pieces().size();
        for (const CarPiece& piece : project.Pieces()) {
            const Vec3 position =
                place->PointToLocal(place->Require(fmt::format("PartSpot{}", --spot))->Position());
            const Ref<RootElement> part = project.AddPart(piece, LyingAt(position, piece));
            if (id != 0) continue;
            scene.tutorial->secondElements.push_back({part->meshRenderer});
            scene.tutorial->hintsController->details.push_back(part);
            AddHintLabel(*part);
        }
        std::vector<Ref<RootElement>>& bought = scene.boughtParts.emplace_back();
        for (const PartOffer& offer : PartOffers(id)) bought.push_back(project.AddVariant(offer));
        if (id == 0) scene.game->firstCar = project.car;
    }
    const RootCar& first = *scene.game->firstCar;
    scene.tutorial->car = first.body;
    scene.tutorial->carEnterExit = first.carEnterExit;
    first.carReadyControl->OnCarBecomeReady +=
        {scene.game->coffeeBreakService, &CoffeBreakService::CarConstructionHandle};
}

// Its parts start in the air, and have fallen about to their places by the time that they fit themselves.
void AddShowCar(Linker& linker, Ref<Object> deck) {
    ProjectCar project(linker, 0, deck);
    project.car->carController->body->interpolate = false;
    project.car->carReadyControl->complitedParticle = nullptr;
    for (const CarPiece& piece : project.Pieces()) project.AddPart(piece, {piece.mount * 2.f + kUp, {}});
}
