// The dealership and the garage: their cars, zones, cameras and screens.

#include "content/models/icons.h"
#include "content/screens/money_counter.h"
#include "content/vehicles/drivable_car.h"
#include "content/workshop/car_seats.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "content/workshop/tuning_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/dealership/dealership.h"
#include "game/workshop/dealership/garage_controller.h"
#include "game/workshop/tuning/tuning_car.h"
#include "kits/cameras/camera_brain.h"

namespace {

constexpr int kFirstDealerCarId = 2; // after the project cars
constexpr int kShowroomCameras = 2;
constexpr float kListWidth = 340, kRowHeight = 104;

// A row of assets/economy/dealership.json.
struct Offer {
    CarStyle style{};
    int price = 0;
};

void FromJson(const Json& json, Offer& offer) {
    offer.style = json["style"].AsChoice<CarStyle>(
        {"Hatchback", "Sedan", "Pickup", "Van", "OffRoader", "Coupe", "Sports"});
    offer.price = json.Require<int>("price");
}

DealerData::DealerCarInfo Describe(const Offer& offer, int id) {
    const auto& shape = CarModel::Of(offer.style).shape;
    const auto build = [style = offer.style, paint = shape.paint, price = offer.price, id](Object& root) {
        const DrivableCar built = BuildDrivableCar(root, style, paint);
        RootCar& car = *AddRootCar(*built.vehicle, style, id);
        car.body = built.body;
        AddCarPaint(car, built.body, built.look, TuningCar::kBody);
        car.tuningCar->SetPrice(price);
        car.dealerCar = car.carEnterExit->readyCar = true;
        car.SetReadyCarState(true);
        car.carEnterExit->OnCarDelete += [id] { Linker::instance()->garageController->DeleteCar(id); };
    };
    const auto icon = std::make_shared<Sprite>(Sprite{ModelIcons::Car(offer.style, shape.paint)});
    return {Template::Make(fmt::format("Dealer{}", shape.name), build), id, icon, offer.price};
}

void AddCameras(Showroom& room, const Pose& view) {
    const auto hidden = [&](std::string name) {
        const Ref<Object> object = room.object->AddChild(std::move(name));
        object->SetActive(false);
        return object;
    };
    room.transferCamera = hidden("EyesViewpoint");
    room.mainCamera = hidden("ShowViewpoint");
    room.mainCamera->SetPose(view);
    room.cameraBrain = hidden("ShowCamera");
    room.cameraBrain->tag = Camera::kMainTag;
    room.cameraBrain->Add<Camera>()->fieldOfView = 48;
    room.cameraBrain->Add<AudioListener>();
    for (const Ref<Object>& viewpoint : {room.transferCamera, room.mainCamera})
        viewpoint->Add<VirtualCamera>()->group = kShowroomCameras;
    room.cameraBrain->Add<CameraBrain>()->group = kShowroomCameras;
}

// Aimed left of the car, which then stands in the middle of what the list leaves free.
Pose ViewOf(const Object& spot, Vec3 eye) {
    constexpr float kAside = -8; // degrees
    return {eye, AngleAxis(kAside, kUp) * LookRotation(spot.Position() + kUp * 0.6f - eye)};
}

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

// What both screens have: the list on the left, the balance and a way out, and a bar between two arrows.
template <class Room>
Pane AddScreen(const DayScene& scene, Ref<Room> room, std::string name, std::string_view titleKey) {
    const Pane screen = Pane(scene.ui->object).Group(std::move(name)).Stretch().Fading();
    const Pane side = Panel(screen, "Cars").Pin(At::kLeft).Size({kListWidth, 660}).Column();
    side.Title(titleKey);
    room->scroll = side.ScrollList("List");
    AddMoneyCounter(screen, "Money").Shift({-88, -8});
    screen.RoundButton("ExitButton", "close").Pin(At::kTopRight).OnClick({room, &Room::ExitShop});

    const Pane bar = screen.Group("Bar").Pin(At::kBottom).Shift({kListWidth / 2, 0}).Row();
    bar.RoundButton("PreviousButton", "chevron-left").OnClick({room, &Room::BeforeCar});
    bar.Group("Actions").Row();
    bar.RoundButton("NextButton", "chevron-right").OnClick({room, &Room::NextCar});
    return screen;
}

void AddConfirmation(const Pane& screen, Ref<Dealership> shop) {
    shop->screenDim =
        screen.Group("ScreenDim").Stretch(Vec2(-400)).Tinted(Palette::kDimmer).Fading().Inactive();
    const Pane panel = Panel(screen, "Confirmation").Centered({520, 0}).Column().Inactive();
    shop->conformationPanel = panel;
    panel.Title("ConfirmPurchase");
    shop->panelPriceText = panel.Label("Price").FontSize(40).Bold().Tinted(Palette::kMoneyText);
    const Pane answers = panel.Group("Answers").Row().Even();
    answers.Button("CancelButton", "Cancel").Height(72).OnClick({shop, &Dealership::CloseConformationPanel});
    answers.Button("ConfirmButton", "DealerBuy", Style::Money)
        .Height(72)
        .OnClick({shop, &Dealership::BuyCar});
}

void AddDealership(const DayScene& scene) {
    const Ref<Dealership> shop = scene.linker->dealership =
        Object::Create("DealershipScreen")->Add<Dealership>();
    shop->spawnPoint = scene.town->Require("Turntable");
    shop->spawnPosParking = scene.town->Require("DealershipSpawn");
    shop->teleportPos = scene.town->Require("DealershipExit");
    AddZone(scene.town->Require("DealershipZone"), "Zone", "car")->Add<DealerTrigger>();
    AddCameras(*shop, ViewOf(*shop->spawnPoint, shop->spawnPoint->PointToWorld({-4.2f, 1.9f, -6})));
    shop->spawnPoint->SetLocalRotation(shop->spawnPoint->LocalRotation() *
                                       Euler(0, 180, 0)); // nose to the door

    const Pane screen = AddScreen(scene, shop, "DealershipPanel", "SignDealership"),
               actions = screen.Part("Actions");
    shop->shopPanel = screen;
    scene.ui->dealershipMoneyText = screen.Part("Money");
    const Pane buy = actions.Button("BuyButton", Style::Money)
                         .WithIcon("cash")
                         .Size({280, 72})
                         .OnClick({shop, &Dealership::OpenConfPanel});
    shop->buyBtn = buy;
    shop->priceText = buy;
    shop->spawnBtn = actions.Button("PlaceButton", "DealerDrive", Style::Primary)
                         .Size({280, 72})
                         .OnClick({shop, &Dealership::SpawnCarInParking});
    AddConfirmation(screen, shop);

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
    garage->carDetectBox = AddTriggerBox(spot, "Room", {2.6f, 2, 5.4f}, kUp)->Add<OverlapBox>();
    AddZone(scene.town->Require("GarageZone"), "Zone", "car")->Add<GarageSpawnerTrigger>();
    AddCameras(*garage, ViewOf(*spot, spot->PointToWorld({4.6f, 2, 6})));

    const Pane screen = AddScreen(scene, garage, "GaragePanel", "SignGarage"),
               actions = screen.Part("Actions");
    garage->garagePanel = screen;
    scene.ui->garageMoneyText = screen.Part("Money");
    garage->spawnBtn = actions.Button("DriveButton", "DealerDrive", Style::Primary)
                           .Size({280, 72})
                           .OnClick({garage, &GarageController::Drive});
    garage->noCarText = screen.Part("Cars")
                            .Label("NoCars", "GarageEmpty")
                            .Centered({kListWidth - 60, 120})
                            .Tinted(Palette::kQuietText);
    screen.Part("Cars")
        .Button("DealershipButton", "GarageToDealer")
        .WithIcon("map-marker")
        .OnClick({garage, &GarageController::TeleportCharacter});
    garage->addCarUi = [list = screen.Part("List").Content()](int index) {
        return AddRow(list, fmt::format("Car{}", index), {});
    };
}

} // namespace

void AddCarTrade(const DayScene& scene) {
    AddDealership(scene);
    AddGarage(scene);
}
