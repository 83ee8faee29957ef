// The dealership and the garage: their cars, zones, cameras and screens.

#include "content/models/icons.h"
#include "content/vehicles/drivable_car.h"
#include "content/workshop/car_seats.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "content/workshop/showroom_screen.h"
#include "content/workshop/tuning_screen.h"
#include "engine/core/assets.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/dealership/dealership.h"
#include "game/workshop/dealership/garage_controller.h"
#include "game/workshop/tuning/tuning_car.h"

namespace {

constexpr int kFirstDealerCarId = 2; // after the project cars
constexpr float kRowHeight = 104;
constexpr float kOwnedSignHeight = 2.4f; // m, over the tallest roof
constexpr Vec3 kNearCar{7, 2.4f, 9};     // m, the room round a car in which its sign shows

// Over a bought car, while the player stands by it: that the car is the player's to drive.
void AddOwnedSign(Object& root) {
    // Lifted by half its height, the box stands on the ground: 2.4 m high, with its middle at 1.2
    // m.
    const Ref<Object> near = AddTriggerBox(root, "NearCar", kNearCar, kUp * (kNearCar.y / 2));
    const Pane sign = AddFloatingSign(root, "OwnedSign", kOwnedSignHeight, Vec2(56));
    sign.Group("Disc").Stretch().Backed(Theme::Shape::Disc, Palette::kMoneyGreen).Icon("Icon", "car", 34);
    // The trigger switches the sign's parent, which carries the whole floating sign, and it starts
    // hidden until the trigger shows it.
    const Ref<Object> pivot = sign->Parent();
    pivot->SetActive(false);
    near->Add<CarDealerTrigger>()->icon = {pivot};
}

// A row of assets/economy/dealership.json.
struct Offer {
    CarStyle style{};
    int price = 0;
};

void FromJson(const Json& json, Offer& offer) {
    // The names come without enum values, so their order is what ties them to CarStyle. A new
    // style needs its name at the matching place.
    offer.style = json["style"].AsChoice<CarStyle>(
        {"Hatchback", "Sedan", "Pickup", "Van", "OffRoader", "Coupe", "Sports"});
    offer.price = json.Require<int>("price");
}

// Builds no car yet: the template keeps `build` and runs it on the root of a car when one is made.
// The lambda holds copies of the style, paint, price and id, so it does not depend on `offer`
// outliving the loop that reads the offers.
DealerData::DealerCarInfo Describe(const Offer& offer, int id) {
    const auto& shape = CarModel::Of(offer.style).shape;
    const auto build = [style = offer.style, paint = shape.paint, price = offer.price, id](Object& root) {
        const DrivableCar built = BuildDrivableCar(root, style, paint);
        // Comes before the lines below because it creates the carEnterExit that they use.
        RootCar& car = *AddRootCar(*built.vehicle, style, id);
        car.body = built.body;
        AddCarPaint(car, built.body, built.look, TuningCar::kBody);
        car.tuningCar->SetPrice(price);
        car.dealerCar = car.carEnterExit->readyCar = true;
        car.SetReadyCarState(true);
        // The garage is looked up when the car is deleted, not when the offer is described. At
        // that earlier moment AddGarage has not yet set garageController.
        car.carEnterExit->OnCarDelete += [id] { Linker::instance()->garageController->DeleteCar(id); };
        AddOwnedSign(root);
    };
    // Drawn in the same paint that `build` gives the car, so the picture and the car match.
    const auto icon = std::make_shared<Sprite>(Sprite{ModelIcons::Car(offer.style, shape.paint)});
    return {Template::Make(fmt::format("Dealer{}", shape.name), build), id, icon, offer.price};
}

// Serves both lists. It ties the row's parts to a DealerDataUi and returns it, so that the caller
// can set what differs, such as the dealership's index.
Ref<DealerDataUi> AddRow(const Pane& list, std::string name, std::string_view key) {
    const Pane row = list.ListRow(std::move(name)).Height(kRowHeight);
    const Ref<DealerDataUi> widget = row->Add<DealerDataUi>();
    widget->button = row;
    widget->frameSelect = row.Part("Selection");
    widget->iconCar = row.Picture("Icon").Size({150, 84}).Grow();
    widget->iconCar->keepAspect = true;
    const Pane plate = row.Group("NamePlate").Width(124).Column(0);
    widget->nameFrame = plate;
    plate.Label("Name", key).FontSize(Theme::kSmallText).Height(32);
    widget->priceText = plate.Label("Price").Tinted(Palette::kMoneyText).Height(32);
    return widget;
}

void AddDealership(const DayScene& scene) {
    const Ref<Dealership> shop = scene.linker->dealership =
        Object::Create("DealershipScreen")->Add<Dealership>();
    shop->spawnPoint = scene.town->Require("Turntable");
    shop->spawnPosParking = scene.town->Require("DealershipSpawn");
    shop->teleportPos = scene.town->Require("DealershipExit");
    AddZone(scene.town->Require("DealershipZone"), "Zone", "car")->Add<DealerTrigger>();
    AddShowroomCameras(*shop,
                       ShowroomViewOf(*shop->spawnPoint, shop->spawnPoint->PointToWorld({-4.2f, 1.9f, -6})));
    // Must follow the camera set-up, which measures from the turntable's first rotation. Turned
    // before that, the point {-4.2, 1.9, -6} would land at {4.2, 1.9, 6} in the old axes, on the
    // opposite side of the car.
    shop->spawnPoint->SetLocalRotation(shop->spawnPoint->LocalRotation() *
                                       Euler(0, 180, 0)); // nose to the door

    const Pane screen = AddShowroomScreen(scene, shop, "DealershipPanel", "SignDealership"),
               actions = screen.Part("Actions");
    shop->shopPanel = screen;
    scene.ui->dealershipMoneyText = screen.Part("Money");
    const Pane buy = actions.Button("BuyButton", Style::Money)
                         .WithIcon("cash")
                         .Size({280, 72})
                         .OnClick({shop, &Dealership::OpenConfPanel});
    // The button is also the price text, so a price written there appears on the button itself.
    shop->buyBtn = buy;
    shop->priceText = buy;
    shop->spawnBtn = actions.Button("PlaceButton", "DealerDrive", Style::Primary)
                         .Size({280, 72})
                         .OnClick({shop, &Dealership::SpawnCarInParking});
    // The first callback backs out and the second buys. BuyButton itself just opens this panel, so
    // a purchase from there takes two presses.
    const Pane confirmation = AddShowroomConfirmation(
        screen, shop->screenDim, {shop, &Dealership::CloseConformationPanel}, {shop, &Dealership::BuyCar});
    shop->conformationPanel = confirmation;
    shop->panelPriceText = confirmation.Part("Price");

    // The index ties three things together: the car's place in cars.data, its row in dealerDataUi
    // and its id. The third offer has index 2 and id 2 + 2 = 4. Both lists must grow in step, and
    // an offer put in the middle of the JSON shifts the ids of those after it. The index goes up
    // in the last statement, once the id has been worked out from it.
    for (int index = 0; const Offer& offer : Assets::Load<std::vector<Offer>>("economy/dealership.json")) {
        const std::string_view name = CarModel::Of(offer.style).shape.name;
        shop->cars.data.push_back(Describe(offer, kFirstDealerCarId + index));
        shop->dealerDataUi.push_back(
            AddRow(screen.Part("List").Content(), fmt::format("{}Row", name), fmt::format("Dealer{}", name)));
        shop->dealerDataUi.back()->index = index++;
    }
}

void AddGarage(const DayScene& scene) {
    const Ref<GarageController> garage = scene.linker->garageController =
        Object::Create("GarageScreen")->Add<GarageController>();
    const Ref<Object> spot = garage->spawnPos = scene.town->Require("GarageSpawn");
    // Full sizes again: 2 m high with its middle 1 m up, so the box reaches from the floor to 2 m.
    garage->carDetectBox = AddTriggerBox(spot, "Room", {2.6f, 2, 5.4f}, kUp)->Add<OverlapBox>();
    AddZone(scene.town->Require("GarageZone"), "Zone", "car")->Add<GarageSpawnerTrigger>();
    AddShowroomCameras(*garage, ShowroomViewOf(*spot, spot->PointToWorld({4.6f, 2, 6})));

    const Pane screen = AddShowroomScreen(scene, garage, "GaragePanel", "SignGarage"),
               actions = screen.Part("Actions");
    garage->garagePanel = screen;
    scene.ui->garageMoneyText = screen.Part("Money");
    garage->spawnBtn = actions.Button("DriveButton", "DealerDrive", Style::Primary)
                           .Size({280, 72})
                           .OnClick({garage, &GarageController::Drive});
    garage->noCarText = screen.Part("Cars")
                            .Label("NoCars", "GarageEmpty")
                            .Centered({kShowroomListWidth - 60, 120})
                            .Tinted(Palette::kQuietText);
    screen.Part("Cars")
        .Button("DealershipButton", "GarageToDealer")
        .WithIcon("map-marker")
        .OnClick({garage, &GarageController::TeleportCharacter});
    // Rows are added later, when the garage knows its cars, so the lambda keeps its own copy of
    // the list's pane. Index 0 gives a row named Car0.
    garage->addCarUi = [list = screen.Part("List").Content()](int index) {
        return AddRow(list, fmt::format("Car{}", index), {});
    };
}

} // namespace

// Expects the town, the UI and the linker in the scene to be set, and leaves both controllers in
// the linker for other code to find.
void AddCarTrade(const DayScene& scene) {
    AddDealership(scene);
    AddGarage(scene);
}
