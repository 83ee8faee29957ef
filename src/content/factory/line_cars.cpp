/*
 * Makes what moves along a line: the chassis that takes engine and gearbox, the cars that take
 * wheels and are then sold, and the parts to fit. Chassis and car both carry a
 * CarConveerConstructor, whose table of parts AddRow fills with hidden ghosts that mark where a
 * part belongs. Cars and parts are built through templates, whose builders run on the new object's
 * root.
 */
#include "content/factory/factory_parts.h"
#include "content/models/cars/car_objects.h"
#include "content/models/icons.h"
#include "content/workshop/marks.h"
#include "engine/physics/rigid_body.h"
#include "game/core/scene_names.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/line_zones.h"
#include "game/workshop/conveyor/proto_car_conveer.h"

namespace {

// m; nearer than in the street, since a full hall holds two dozen cars
constexpr float kMiddleDistance = 7, kFarDistance = 16;
constexpr Vec3 kSalePoint{0, 0, 3.5f};
constexpr Vec3 kEnginePlace{0, 0.62f, 1.2f}, kGearboxPlace{0, 0.52f, 0.45f};

// Adds one place for a part to the table: a hidden ghost with the part's model, a collider of its
// size and the stage it belongs to. Rows keep the order of the calls, which AddLine relies on for
// the chassis. The renderer is returned so that the caller can adjust it.
MeshRenderer& AddRow(CarConveerConstructor& table, std::string_view stage, std::string name,
                     const Model& model, Vec3 position) {
    const Ref<Object> object = table.object->AddChild(std::move(name), position);
    object->tag = Tag::kLinePartGhost;
    const Ref<ProtoCarConveer> ghost = object->Add<ProtoCarConveer>();
    ghost->meshRenderer = object->Add<MeshRenderer>(model);
    ghost->meshRenderer->drawDistance = kFarDistance + 3;
    AddGhostCollider(*object, model.mesh->LocalBounds());
    object->SetActive(false);
    table.parts.push_back({std::string(stage), ghost});
    table.testMaterial = GhostMaterial();
    return *ghost->meshRenderer;
}

// Builds a painted car that still lacks its wheels; the four ghosts added below stand for them.
void BuildCar(Object& root, FactoryPlan::Car car) {
    CarModel& model = CarModel::Of(car.style);
    const CarLook look = CarLook::Of(car.paint);
    MeshRenderer& body = *root.Add<MeshRenderer>(look.Dress(model.Body()));
    // This is a bare mesh with its sections in the order of Body's materials, so it wears the
    // dressed materials set above and needs no Dress of its own. It has to be the version without
    // wheels, or they would appear at middle distance before being fitted.
    body.middleMesh = model.Middle(false);
    body.middleDistance = kMiddleDistance;
    body.farModel = look.Dress(model.Far());
    body.farDistance = kFarDistance;
    body.shadowModel = model.Far(); // with wheels even before they are fitted, but cheap
    AddGroundShade(root, car.style)->Get<MeshRenderer>()->drawDistance = 1.5f * kFarDistance;
    root.Add<RigidBody>()->SetKinematic(true);
    // Two boxes, one for the lower body and one for the narrower cabin, stand in for the car's
    // outline.
    for (const Bounds& box : {model.LowerBox(), model.CabinBox()}) root.Add<BoxCollider>(box);

    CarConveerConstructor& table = *root.Add<CarConveerConstructor>();
    table.wheel = table.allSetup = true;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 hub = model.shape.Hub(corner);
        // A hub with a negative x is on the left, so the same test picks the left wheel here and
        // for its looks below.
        MeshRenderer& wheel =
            AddRow(table, Stage::kWheel, fmt::format("WheelPlace{}", corner), model.Wheel(hub.x < 0), hub);
        AddWheelLooks(wheel, model, hub.x < 0);
        // Set after AddWheelLooks, so that these distances hold whatever it has chosen.
        wheel.middleDistance = kMiddleDistance;
        wheel.drawDistance = kFarDistance + 3;
    }
    table.salePoint = root.AddChild("SalePoint", kSalePoint);
    table.saleTrigger = AddZone(table.salePoint, "SaleZone", "currency-usd", Palette::kMoneyGreen);
    table.saleTrigger->Add<CarSell>();
    table.saleTrigger->SetActive(false);
}

// Serves both crates for the stock and parts for the car. Crates count as storage and are held
// lower, further out and turned by 15 degrees; an engine, gearbox or wheel is held closer in and
// turned by 50.
void BuildItem(Object& root, Prop prop, std::string_view nameDetail) {
    root.tag = Tag::kLinePart;
    MeshRenderer& renderer = *root.Add<MeshRenderer>(PropModel(prop));
    renderer.drawDistance = 28;
    renderer.shadowModel = PlainPropModel(prop); // a belt carries many, and each moves
    root.Add<BoxCollider>(PropModel(prop).mesh->LocalBounds());
    CarPartsConveer& item = *root.Add<CarPartsConveer>();
    item.nameDetail = nameDetail;
    item.createClone = true;
    item.storage = prop == Prop::MetalCrate || prop == Prop::ChipCrate;
    item.attachOffset = item.storage ? Vec3(0.85f, -0.7f, 0.55f) : Vec3(0.6f, -0.3f, 0.45f);
    item.attachRot = {0, item.storage ? 15 : 50, 0};
}

} // namespace

Ref<Object> AddChassis(Object& station) {
    const Ref<Object> chassis = station.AddChild("Chassis");
    chassis->Add<MeshRenderer>(PropModel(Prop::Chassis));
    CarConveerConstructor& table = *chassis->Add<CarConveerConstructor>();
    // The engine has to stay the first row and the gearbox the second, since the tutorial's list
    // in line.cpp picks them by index.
    AddRow(table, Stage::kEngine, "EnginePlace", PropModel(Prop::Engine), kEnginePlace);
    AddRow(table, Stage::kTrans, "GearboxPlace", PropModel(Prop::Gearbox), kGearboxPlace);
    chassis->SetActive(false);
    return chassis;
}

ConveerData MakeCatalogue(const FactoryPlan::Line& line) {
    ConveerData catalogue;
    for (const FactoryPlan::Car& car : line.cars) {
        // The builder keeps its own copy of the car, because the plan it comes from is local to
        // AddFactory and may be gone when the template is used.
        catalogue.carData.push_back(
            {.car = Template::Make("FactoryCar", [car](Object& root) { BuildCar(root, car); }),
             .price = line.firstCarPrice,
             .iconCar = std::make_shared<Sprite>(Sprite{ModelIcons::Car(car.style, car.paint)})});
    }
    // Each model was entered with the first car's price, so this comes once the list is complete,
    // to set the prices that rise from model to model.
    catalogue.SetupPrice();
    return catalogue;
}

// The builder copies just the view of `nameDetail`, not its text, so pass a name that outlives the
// template, such as a constant.
Ref<MeshRenderer> AddSource(Ref<Object> place, Prop prop, std::string_view nameDetail) {
    const Ref<Object> source = Template::Make(std::string(PropName(prop)), [=](Object& root) {
                                   BuildItem(root, prop, nameDetail);
                               })->Instantiate(place);
    // Lifts the item until its lowest point rests on the place: a mesh that reaches down to -0.3
    // is raised by 0.3.
    source->SetLocalPosition(kUp * -PropModel(prop).mesh->LocalBounds().min.y);
    return source->Get<MeshRenderer>();
}
