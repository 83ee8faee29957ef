/*
 * Runs the line as a small state machine over busy, currentIndexMove_ and carConstructor.
 * CheckSpawnable starts a chassis, NextPoint closes each stage and moves the work to the next, and
 * after the last stage TeleportCarParking parks the car and tries to start another. At the body
 * stage the chassis is swapped for a new car, so carConstructor changes in mid-run. A finished car
 * that finds no slot keeps the line busy until the parking reports a free one.
 */
#include "game/workshop/conveyor/conveyor_controller.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/utilities/timer.h"
#include "game/workshop/bots/bot_controller.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/storage_conveyor.h"

namespace {

// Indices into pointsMove, so they must match the order in which its stages are set up.
constexpr int kBodyStage = 2, kWheelStage = 3;
constexpr int kPercentPerIncomeLevel = 5;
constexpr float kMoveTime = 2, kSoldCarLife = 0.1f; // seconds

} // namespace

void ConveyorController::OnInit() {
    storage_ = object->GetInChildren<StorageConveyor>();
    parking_ = object->Get<ParkingController>();
    upgrade_ = object->Get<ConveyorUpgrade>();
    startPosDownCar_ = downCar->LocalPosition();
}

void ConveyorController::Listen(bool on) {
    // A freed slot goes to a finished car that waits for it. CheckSpawnable is for the other case,
    // an idle line that had nowhere to park its next car.
    parking_->OnPointFree.Subscribe(on, {this, &ConveyorController::TeleportCarParking});
    parking_->OnPointFree.Subscribe(on, {this, &ConveyorController::CheckSpawnable});
}

// Its stage is the first again by then, but nothing may work on it.
bool ConveyorController::WaitsForSlot() const { return busy && carConstructor->IsCarReady(); }

bool ConveyorController::AwaitsPlayer(std::string_view stage) const {
    return busy && !WaitsForSlot() && CurrentStage() == stage && !pointsMove[currentIndexMove_].botOn;
}

void ConveyorController::CheckSpawnable() {
    if (!busy && storage_->metalPart > 0 && storage_->microchipsPart > 0 && !parking_->CheckParking()) {
        AddCar();
        storage_->RemoveParts();
    }
    GenerateError();
}

void ConveyorController::GenerateError() {
    if (busy) return;
    const bool empty = storage_->metalPart == 0 && storage_->microchipsPart == 0;
    noMaterialError->SetActive(empty);
    parkingError->SetActive(!empty && parking_->CheckParking());
}

void ConveyorController::AddCar() {
    if (parking_->CheckParking()) return;
    // GenerateError leaves the signs alone once the line is busy, so this one is cleared here.
    parkingError->SetActive(false);
    busy = true;
    downCar->SetActive(true);
    // One chassis serves every car of the line, so the parts fitted last time have to come off
    // again.
    carConstructor = downCar->Get<CarConveerConstructor>();
    carConstructor->ResetConstructor();
    MoveTimerTo(*spawnPoint);
    CheckBotWork();
}

void ConveyorController::NextPoint() {
    if (!busy) return;
    // Told before the index changes, so that the bot gets the stage it has finished.
    pointsMove[currentIndexMove_].botController->EndWorkOn(carConstructor, currentIndexMove_);
    if (currentIndexMove_ == kWheelStage) {
        // The index returns to the first stage even if no slot is free; busy and the car's
        // readiness then mark it as waiting.
        currentIndexMove_ = 0;
        return TeleportCarParking();
    }
    // Must precede the move below, which would otherwise carry the chassis and not the new car.
    if (currentIndexMove_ == kBodyStage) SpawnCar();

    // The point belongs to the stage just done, and the index then names the one ahead: after
    // stage 0 the car goes to pointsMove[0].point while the index is already 1.
    const Object& next = *pointsMove[currentIndexMove_++].point;
    const Ref<Object> moving = carConstructor->object;
    Tweens::KillAll(moving);
    Tweens::Move(moving, {moving->Position().x, moving->Position().y, next.Position().z}, kMoveTime)
        .Eased(Ease::Linear)
        .OnComplete({this, &ConveyorController::EndMoveTween});
    object->Get<AudioSource>()->PlayOnce(moveConveyorSound);
    MoveTimerTo(next);
}

void ConveyorController::MoveTimerTo(const Object& place) {
    const Vec3 position = timer->object->Position();
    timer->object->SetPosition({position.x, position.y, place.Position().z});
}

void ConveyorController::EndMoveTween() {
    if (AwaitsPlayer(Stage::kBody)) weldingTrigger->SetActive(true);
    CheckBotWork();
}

Ref<CarConveerConstructor> ConveyorController::MakeCar(int carIndex, const Pose& pose) {
    // An index outside the catalogue throws here.
    const auto car =
        conveerData.carData.at(carIndex).car->InstantiateAt(pose, object)->Get<CarConveerConstructor>();
    car->conveyorController = this;
    car->carIndex = carIndex;
    return car;
}

void ConveyorController::SpawnCar() {
    // The level is the catalogue row. It can reach 4, so the catalogue needs five cars.
    const int level = upgrade_->levelCar;
    carConstructor = MakeCar(
        level, {downCar->Position() + conveerData.carData.at(level).offsetCar, spawnPoint->Rotation()});
    currentCar_ = carConstructor->object;
    Tweens::KillAll(downCar);
    downCar->SetActive(false);
}

void ConveyorController::TeleportCarParking() {
    const std::optional<Vec3> place = parking_->GetFreePoint();
    // A slot may also come free while a car is still being built or the line is idle; then there
    // is nothing to park.
    if (!place || !WaitsForSlot()) return;
    // Cleared before CheckSpawnable, which starts nothing on a busy line. That call stays last,
    // since it may point carConstructor at the chassis again.
    busy = false;
    currentIndexMove_ = 0;
    downCar->SetLocalPosition(startPosDownCar_);
    CarConveerConstructor& car = *carConstructor;
    Park(car, parking_->GetFreePointIndex(), *place);
    parking_->AddCar(car);
    CheckSpawnable();
}

void ConveyorController::Park(CarConveerConstructor& car, int slot, Vec3 position) {
    // A move still running would pull the car back out of its slot.
    Tweens::KillAll(car.object);
    car.object->SetPosition(position);
    car.object->SetLocalRotation(Euler(0, invertParking ? 0 : 180, 0));
    car.ReadySell(slot);
    car.SetParkingState();
}

void ConveyorController::CheckBotWork() {
    const MovePoints& stage = pointsMove[currentIndexMove_];
    // Several events lead here, so a bot that is already at work is not started again.
    if (!busy || WaitsForSlot() || !stage.botOn || stage.botController->busy) return;
    timer->object->SetActive(true);
    stage.botController->StartAction();
    timer->StartTimer(BotController::kWorkTime);
}

void ConveyorController::EndWorkBot() { carConstructor->OnDetail(currentIndexMove_); }

void ConveyorController::SwitchBotOn(int stage) {
    // The bot now does the welding, so the player's zone goes.
    if (stage == kBodyStage) HideWeldingTrigger();
    pointsMove.at(stage).botController->object->SetActive(true);
    pointsMove.at(stage).botOn = true;
}

void ConveyorController::UpgradeBot() {
    // The level before the purchase is the index of the next bot: at level 2, stages 0 and 1 have
    // theirs and stage 2 gets one.
    SwitchBotOn(upgrade_->levelBot);
    CheckBotWork();
}

void ConveyorController::BotsInitStarts() {
    for (int stage = 0; stage < upgrade_->levelBot; ++stage) SwitchBotOn(stage);
}

int ConveyorController::GetPrecentUpgrade() const {
    return kPercentPerIncomeLevel * std::max(upgrade_->levelIncome, 0);
}

int ConveyorController::PriceOf(const CarConveerConstructor& car) const {
    // At income level 3 the bonus is 15%, so a car of 1000 brings 1150. Sell multiplies after this
    // rounding, which makes the ad price exactly double.
    return RoundToInt(static_cast<float>(conveerData.carData.at(car.carIndex).price) *
                      (1 + static_cast<float>(GetPrecentUpgrade()) / 100));
}

void ConveyorController::Sell(CarConveerConstructor& car, int factor, std::string_view source) {
    // Tests and clears the flag in one step, so a repeated call returns before any money is added.
    if (!std::exchange(car.readySell, false)) return;
    const Linker& linker = *Linker::instance();
    parking_->RemoveCar(car);
    linker.uiManager->StatusCarSale(false);
    linker.gameController->AddMoney(PriceOf(car) * factor, source);
    car.object->DestroyAfter(kSoldCarLife);
    parkingError->SetActive(false);
    CheckSpawnable();
    AnalyticsCollector::SellCarLog();
}
