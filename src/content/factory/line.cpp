/*
 * Turns the town's equipment for one line into a working line. AddLine adds the stock, the
 * parking, the upgrades and the belt with its stages to the same object, then sets out the piles
 * of parts. Places are found by name and number in the town's model, such as "Station2" or
 * "MetalShelf7", so those names have to agree with this code. Signs, warnings and crates are made
 * in advance and hidden, and the controllers keep references to them. With a tutorial, the line
 * also hands over the objects that one of its steps points at.
 */
#include "content/factory/factory_parts.h"
#include "content/sounds/sounds.h"
#include "content/workshop/marks.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"
#include "game/core/tutorial/tutorial.h"
#include "game/core/utilities/timer.h"
#include "game/player/driving/slot_triggers.h"
#include "game/workshop/bots/bot_controller.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"
#include "game/workshop/conveyor/line_zones.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/proto_car_conveer.h"
#include "game/workshop/conveyor/storage_conveyor.h"

namespace {

// The town has to have this many numbered places on each shelf and in the parking, counted from 0.
constexpr int kShelfPlaces = 10, kParkingSlots = 8;
constexpr float kSlotMarkReach = 24; // m; from further off the cars hide them
// The order of work on the belt: AddStages gives each entry the station and worker that go with
// its index.
constexpr std::array kStages{Stage::kEngine, Stage::kTrans, Stage::kBody, Stage::kWheel};

Ref<Object> Nth(const Object& line, std::string_view name, std::size_t number) {
    return line.Require(fmt::format("{}{}", name, number));
}

Pane Plate(const Pane& sign, Color color) {
    return sign.Group("Plate").Stretch().Backed(Theme::Shape::Card, color).Row();
}

// The key names the sign's object and also picks its text. What is returned is the sign's parent,
// so switching that on shows the whole warning.
Ref<Object> AddWarning(Ref<Object> place, std::string key) {
    const Pane sign = AddFloatingSign(place, key, 0, {330, 70});
    Plate(sign, Palette::kDangerRed).Key(key).WithIcon("alert");
    sign->Parent()->SetActive(false);
    return sign->Parent();
}

// Puts a hidden crate on each place of the shelf, in the order of the numbers, so the first
// entries are the lowest-numbered places.
std::vector<Ref<Object>> AddShelf(const Object& line, std::string_view name, Prop crate) {
    std::vector<Ref<Object>> crates;
    for (int i = 0; i < kShelfPlaces; ++i) {
        crates.push_back(Nth(line, name, i));
        crates.back()->Add<MeshRenderer>(PropModel(crate))->drawDistance = 22;
        crates.back()->SetActive(false);
    }
    return crates;
}

// Both materials start with the same limit, which the plan keeps to at most 5 of the 10 shelf
// places. The rest are there for upgrades.
void AddStock(Object& line, int capacity) {
    StorageConveyor& stock = *line.Add<StorageConveyor>();
    stock.maxMetal = stock.maxMicrochips = capacity;
    stock.metal = AddShelf(line, "MetalShelf", Prop::MetalCrate);
    stock.microchips = AddShelf(line, "MicrochipsShelf", Prop::ChipCrate);
    stock.pointSet = line.Require("StockZone");
    // AddLine looks this zone up again by the name "Unloading" for the tutorial, so the two names
    // have to change together.
    AddZone(stock.pointSet, "Unloading", "package-down")->Add<StorageTrigger>();
    stock.materialText =
        Plate(WorldSign(line.Require("StockBoard"), "Board", {300, 100}), Palette::kPanel).FontSize(28);

    // The stock keeps the emitter, and the reference is just for setting it up here. The rotation
    // turns the emitter's forward axis upwards.
    ParticleEmitter& puff =
        *(stock.spendContainerEffect =
              line.AddChild("Puff", {}, LookRotation(kUp, kForward))->Add<ParticleEmitter>());
    puff.spread = 90;
    puff.drag = 3;
    puff.endSize = 0.45f;
}

void AddParking(Object& line) {
    ParkingController& parking = *line.Add<ParkingController>();
    for (int i = 0; i < kParkingSlots; ++i) {
        const Ref<Object> slot = Nth(line, "ParkingSlot", i);
        // The search takes in inactive objects too, so the mark is found even if the slot or its
        // mark is switched off.
        slot->GetInChildren<MeshRenderer>(Search::AlsoInactive)->drawDistance = kSlotMarkReach;
        slot->SetActive(i < ParkingController::kBaseSlots);
        // All eight slots are listed, including those beyond kBaseSlots that were just switched
        // off, so opening one later needs no new objects.
        parking.parkingData.push_back(
            {slot, AddTriggerBox(slot, "Room", {2.1f, 1.2f, 4.6f}, kUp)->Add<Game::ParkingPoint>(), slot});
    }
}

// Each first price is the plan's common figure times the line's own factor: with 200 for a car and
// a factor of 1.5, this line asks 300. The percentage is passed on as it is.
void AddUpgrades(Object& line, const FactoryPlan& plan, int id) {
    ConveyorUpgrade& upgrade = *line.Add<ConveyorUpgrade>();
    const float factor = plan.lines[id].upgradeFactor;
    upgrade.id = id;
    upgrade.precentPrice = plan.upgradePercent;
    upgrade.priceCar = plan.firstUpgrades.car * factor;
    upgrade.priceBot = plan.firstUpgrades.bot * factor;
    upgrade.priceParking = plan.firstUpgrades.parking * factor;
    upgrade.priceStorage = plan.firstUpgrades.storage * factor;
    upgrade.priceIncome = plan.firstUpgrades.income * factor;
    AddZone(line.Require("UpgradeZone"), "Upgrades", "arrow-up-bold", Palette::kMoneyGreen)
        ->Add<UpgradeTrigger>();
}

// The Timer sits on the sign's parent, so switching its object on or off shows or hides the
// countdown with it.
Ref<Timer> AddTimer(Ref<Object> station) {
    const Pane sign = AddFloatingSign(station, "Timer", 2.5f, {150, 70});
    const Ref<Timer> timer = sign->Parent()->Add<Timer>();
    timer->timerText = Plate(sign, Palette::kPanel).Padding({8, 0}).FontSize(44);
    timer->object->SetActive(false);
    return timer;
}

Ref<ConveyorController> AddStages(Object& line, const FactoryPlan::Line& plan) {
    const Ref<ConveyorController> belt = line.Add<ConveyorController>();
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        // Station0 is where the car starts, so stage i happens at station i + 1, held to the last
        // one. Engine, transmission and body get stations 1, 2 and 3, and the wheels share station
        // 3 with the body. Workers are not shared: stage 3 has StationBot3.
        belt->pointsMove[i] = {Nth(line, "Station", std::min(i + 1, kStages.size() - 1)),
                               std::string(kStages[i]), AddStationWorker(*Nth(line, "StationBot", i))};
    }
    belt->conveerData = MakeCatalogue(plan);
    belt->spawnPoint = Nth(line, "Station", 0);
    belt->downCar = AddChassis(*belt->spawnPoint);
    belt->timer = AddTimer(belt->spawnPoint);
    // Both warnings hang at the same height on the same board, so they would overlap if shown
    // together.
    belt->noMaterialError = AddWarning(line.Require("WarningBoard"), "NoMaterial");
    belt->parkingError = AddWarning(line.Require("WarningBoard"), "ParkingFull");
    belt->weldingTrigger = AddZone(line.Require("WeldingZone"), "Welding", "flash");
    belt->weldingTrigger->Add<WeldingController>();
    belt->weldingTrigger->SetActive(false);
    belt->moveConveyorSound = Sounds::Clip(Sound::ConveyorLoop);
    line.Add<AudioSource>()->positional = true;
    return belt;
}

} // namespace

// Returns the belt's controller, whose object is `equipment` itself; AddFactory relies on that to
// find the other components and to switch off the whole line. `tutorial` may be null.
Ref<ConveyorController> AddLine(Ref<Object> equipment, const FactoryPlan& plan, int id,
                                Ref<Tutorial> tutorial) {
    Object& line = *equipment;
    AddStock(line, plan.stockCapacity);
    AddParking(line);
    AddUpgrades(line, plan, id);
    const Ref<ConveyorController> belt = AddStages(line, plan.lines[id]);

    const auto metal = AddSource(line.Require("MetalSource"), Prop::MetalCrate, CarPartsConveer::kMetal);
    const auto chips =
        AddSource(line.Require("MicrochipsSource"), Prop::ChipCrate, CarPartsConveer::kMicrochips);
    const auto engine = AddSource(line.Require("EngineSource"), Prop::Engine, Stage::kEngine);
    const auto gearbox = AddSource(line.Require("GearboxSource"), Prop::Gearbox, Stage::kTrans);
    const auto wheel = AddSource(line.Require("WheelSource"), Prop::Wheel, Stage::kWheel);
    // The piles above are needed on every line; what follows is for the taught line alone.
    if (!tutorial) return belt;

    // AddChassis adds the engine's place first and the gearbox's second, and the indices 0 and 1
    // below depend on that.
    const auto& ghosts = belt->downCar->Get<CarConveerConstructor>()->parts;
    // The car that takes the wheels is not there yet, so an unseen wheel marks the place.
    const auto wheelPlace = Nth(line, "Station", 3)
                                ->AddChild("WheelPlace", {-0.9f, 0.35f, -1.2f})
                                ->Add<MeshRenderer>(PropModel(Prop::Wheel));
    wheelPlace->SetEnabled(false);
    tutorial->firstConveyorController = belt;
    // The order is that of the work: metal and where it is unloaded, chips, then engine and
    // gearbox each followed by its place on the chassis, the welding zone, and last the wheel and
    // its place.
    tutorial->thirdStepElements = {metal,
                                   line.Require("Unloading")->Get<MeshRenderer>(),
                                   chips,
                                   engine,
                                   ghosts[0].detail->meshRenderer,
                                   gearbox,
                                   ghosts[1].detail->meshRenderer,
                                   belt->weldingTrigger->Get<MeshRenderer>(),
                                   wheel,
                                   wheelPlace};
    return belt;
}
