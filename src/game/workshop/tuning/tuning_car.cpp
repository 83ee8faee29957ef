/*
 * Holds one car's upgrades, wheel settings and prices, applies them to its Vehicle and keeps them
 * in the save. OnStart notes the stock figures first and then loads what was saved, because
 * bonuses are worked out from stock and not from the present figure. Ladder levels are applied and
 * saved in one go by Setup and Upgrade. Wheel settings can be tried with Preview, and only Save
 * changes the values that Revert goes back to.
 */
#include "game/workshop/tuning/tuning_car.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/save_file.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/vehicle.h"

namespace {

// In the order of the enums, whose values index these tables. The names are also part of the save
// keys, so changing one would lose what players have saved under it.
constexpr const char* kLadderNames[] = {"Engine", "Input", "Brake"};
constexpr const char* kSettingNames[] = {"Camber", "Suspension"};
constexpr float kHandlingRates[TuningCar::kLevels] = {0.5f, 1, 1.5f, 2};
constexpr float kLadderShares[] = {0.04f, 0.015f, 0.02f}, kSuspensionShare = 0.025f, kRepairShare = 0.05f;
constexpr float kBodyPaintShare = 0.03f, kBumperPaintShare = 0.013f;
constexpr float kWheelSettles = 0.1f; // seconds after it is fitted

// The part taken off is rounded to a multiple of 5, not the result. For 10000 at 0.03, 9700 comes
// off and 300 is left; for 9999 at 0.025, about 9749 becomes 9750 and 249 is left.
int GetPrice(int price, float percent) {
    return price - 5 * RoundToInt((1 - percent) * static_cast<float>(price) / 5);
}

bool IsLevel(int level) { return level >= 0 && level < TuningCar::kLevels; }

} // namespace

void TuningCar::SetPrice(int price) {
    // A car priced at 20000 gets first levels of 800 for the engine, 300 for the input and 400 for
    // the brakes.
    for (std::size_t i = 0; i < ladders_.size(); ++i)
        ladders_[i].startPrice = GetPrice(price, kLadderShares[i]);
    suspensionPrice = GetPrice(price, kSuspensionShare);
    repairPrice = GetPrice(price, kRepairShare);
    fullBodyPrice = GetPrice(price, kBodyPaintShare);
    bumperPrice = GetPrice(price, kBumperPaintShare);
}

// For a car whose id is 3, "Engine" and "Level" give "EngineLevel3". Two cars with the same id
// would share their saves.
std::string TuningCar::Key(std::string_view first, std::string_view second) const {
    return fmt::format("{}{}{}", first, second, id_);
}

void TuningCar::OnStart() {
    const RootCar& car = *object->Get<RootCar>();
    // Set before anything is loaded, since Key builds on it.
    id_ = car.id;
    vehicle_ = car.carController;
    // These must be read before LoadLadder, which can overwrite the vehicle's figures; read later,
    // they would already hold a bonus, and the next level would add to it.
    speedStart_ = vehicle_->topSpeed;
    torqueStart_ = vehicle_->engineTorque;
    brakeStart_ = vehicle_->brakeTorque;

    const VehicleWheel &front = *vehicle_->wheels[Vehicle::kFrontRight],
                       &rear = *vehicle_->wheels[Vehicle::kRearRight];
    // The right-hand wheels stand for their axles. These values remain in force where nothing was
    // saved.
    committed_ = {Vec2(front.Camber(), rear.Camber()),
                  Vec2(front.SuspensionDistance(), rear.SuspensionDistance())};
    for (const AxleSetting setting : {AxleSetting::Camber, AxleSetting::Suspension}) LoadAxles(setting);
    for (const TuningLadder kind : {TuningLadder::Engine, TuningLadder::Input, TuningLadder::Brake})
        LoadLadder(kind);
    LoadLooks();
}

// The rear value stands for the pair, which is saved rear first: a front value without it is not loaded.
void TuningCar::LoadAxles(AxleSetting setting) {
    const char* name = kSettingNames[static_cast<int>(setting)];
    const std::string rearKey = Key("Rear", name);
    if (!SaveFile::Has(rearKey)) return;
    Vec2& values = committed_[static_cast<int>(setting)];
    const Vec2 saved{SaveFile::Load(Key("Front", name), values.x), SaveFile::Load(rearKey, values.y)};
    // The saved pair is stored first because Revert applies what is stored. If it equals the car's
    // own values, the wheels are left alone.
    if (std::exchange(values, saved) != saved) Revert(setting);
}

// A saved level that does not exist is left out, and the rest of the save is used.
void TuningCar::LoadLadder(TuningLadder kind) {
    const char* name = kLadderNames[static_cast<int>(kind)];
    Ladder& ladder = ladders_[static_cast<int>(kind)];
    const std::string levelKey = Key(name, "Level");
    if (!SaveFile::Has(levelKey)) return;
    std::vector<int> open = SaveFile::Load(Key(name, "Open"), ladder.open);
    if (std::erase_if(open, [](int level) { return !IsLevel(level); }) > 0)
        Log::Warning("The saved {} names a level that does not exist; it is left out.", Key(name, "Open"));
    // Stock is owned whatever the save says. A saved 3, 1, 1, 7 loses the 7, gains 0, and ends as
    // 0, 1, 3.
    open.push_back(0);
    std::ranges::sort(open);
    ladder.open.assign(open.begin(), std::ranges::unique(open).begin());

    const int level = SaveFile::Load(levelKey, 0);
    if (!IsLevel(level))
        Log::Warning("The saved {} is {}, which is no level; the car keeps stock.", levelKey, level);
    else if (level != 0) Setup(kind, level);
}

float TuningCar::CheckSpeed(int newLevel, bool checkMinus) const {
    // Cut to a whole number before subtracting, as Boosted does, so the difference shown matches
    // the real change. From a stock of 190, 5% gives 9 and 10% gives 19: a step of 10, not 9.5.
    const auto bonus = [this](int level) { return std::trunc(speedStart_ * percentages[level] / 100); };
    return bonus(newLevel) - (checkMinus ? bonus(LadderOf(TuningLadder::Engine).level) : 0);
}

float TuningCar::CheckBrake(int newLevel, bool checkMinus) const {
    const auto bonus = [this](int level) { return std::trunc(brakeStart_ * percentages[level] / 100); };
    return bonus(newLevel) - (checkMinus ? bonus(LadderOf(TuningLadder::Brake).level) : 0);
}

float TuningCar::CheckInput(int newLevel, bool checkMinus) const {
    // A level outside the ladder counts as a rate of 0 instead of reading past the table.
    const float rate = IsLevel(newLevel) ? kHandlingRates[newLevel] : 0;
    return checkMinus ? rotationSpeed - rate : rate - rotationSpeed;
}

float TuningCar::Figure(TuningLadder kind) const {
    if (kind == TuningLadder::Input) return rotationSpeed;
    return kind == TuningLadder::Engine ? vehicle_->topSpeed : vehicle_->brakeTorque;
}

float TuningCar::FigureAt(TuningLadder kind, int level) const {
    if (kind == TuningLadder::Input) return kHandlingRates[level];
    return Boosted(kind == TuningLadder::Engine ? speedStart_ : brakeStart_, level);
}

// The level must be from 0 to 3, as it indexes the tables unchecked. Going from 3 back to 1 needs
// no undoing, since the figure is worked out from stock. LoadLadder also comes through here, so
// loading writes the level again.
void TuningCar::Setup(TuningLadder kind, int newLevel) {
    const float figure = FigureAt(kind, newLevel);
    if (kind == TuningLadder::Engine) {
        vehicle_->topSpeed = figure;
        vehicle_->engineTorque = Boosted(torqueStart_, newLevel);
    } else {
        (kind == TuningLadder::Input ? rotationSpeed : vehicle_->brakeTorque) = figure;
    }
    ladders_[static_cast<int>(kind)].level = newLevel;
    SaveFile::Save(Key(kLadderNames[static_cast<int>(kind)], "Level"), newLevel);
}

void TuningCar::Upgrade(TuningLadder kind, int newLevel) {
    std::vector<int>& open = ladders_[static_cast<int>(kind)].open;
    // Expects a level that is not yet owned; a repeat would be listed twice until the next load
    // removes it.
    open.push_back(newLevel);
    std::ranges::sort(open);
    Setup(kind, newLevel);
    SaveFile::Save(Key(kLadderNames[static_cast<int>(kind)], "Open"), open);
}

void TuningCar::Preview(AxleSetting setting, Vec2 values) {
    const auto set = setting == AxleSetting::Camber ? &Vehicle::SetCamber : &Vehicle::SetSuspensionDistance;
    (*vehicle_.*set)(Axle::Front, values.x);
    (*vehicle_.*set)(Axle::Rear, values.y);
    // A body at rest may be asleep, and the physics would not move the car to its new stance until
    // something woke it.
    vehicle_->body->Wake();
}

void TuningCar::PreviewAxle(AxleSetting setting, int axle, float value) {
    const auto set = setting == AxleSetting::Camber ? &Vehicle::SetCamber : &Vehicle::SetSuspensionDistance;
    (*vehicle_.*set)(axle == 0 ? Axle::Front : Axle::Rear, value);
    vehicle_->body->Wake();
}

void TuningCar::SetCamberDetailSetup() {
    // Goes back to the camber committed when the delay ends, so one being previewed at that moment
    // is dropped.
    CallAfter(kWheelSettles, [this] { Revert(AxleSetting::Camber); });
}

void TuningCar::Save(AxleSetting setting, Vec2 values) {
    // The wheels are not touched here; they keep what Preview gave them.
    committed_[static_cast<int>(setting)] = values;
    SaveFile::Save(Key("Rear", kSettingNames[static_cast<int>(setting)]), values.y);
    SaveFile::Save(Key("Front", kSettingNames[static_cast<int>(setting)]), values.x);
}

void TuningCar::RepairCar() {
    vehicle_->Repair();
    // The constructor is optional; without one, only the vehicle is repaired.
    if (const Ref<CarConstructor> parts = object->Get<RootCar>()->carConstructor) parts->RepairCar();
}

void TuningCar::OnPhysicsStep() {
    if (!vehicle_->controlled) return;
    const float wanted = currentRotationAngle_ + vehicle_->SteerInput() * rotationSpeed * Time::kPhysicsStep;
    const float angle = Clamp(wanted, -maxRotationAngle, maxRotationAngle);
    // Only the change in angle is applied, straight to the turning speed and regardless of mass.
    // With a limit of 30, a step from 29.9 that asks for 30.2 adds 0.1, and further steering the
    // same way adds nothing.
    vehicle_->body->AddTorque(kUp * (angle - currentRotationAngle_), ForceMode::VelocityChange);
    currentRotationAngle_ = angle;
}
