/*
 * Steers the walking bots through one routine, Shift, which brings a bot to its sleeping place,
 * lets it wait there for work and repeats jobs while it has time. OnFrame counts the time down and
 * sets sleep, which Shift reads between jobs. CheckSale and CheckStorage pick the target that
 * DoJob works on. TriggerBotCharge opens the charging panel, and Charge refills the time and
 * starts the shift anew.
 */
#include "game/workshop/bots/walking_bots.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/player_root.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/storage_conveyor.h"

namespace {

// Seconds
constexpr float kPaidCharge = 300, kAdCharge = 3'000'000;
constexpr float kStartDelay = 1, kTurnTime = 0.5f, kPollPeriod = 1;
constexpr float kHaggling = 3, kStoop = 0.5f, kShouldering = 1, kBreather = 1.5f;

Ref<GameController> Bank() { return Linker::instance()->gameController; }

} // namespace

void WalkingBot::OnStart() {
    agent_ = object->Get<NavAgent>();
    CallAfter(kStartDelay, {this, &WalkingBot::Sleep});
}

void WalkingBot::OnFrame() {
    animator->SetFloat("Blend", glm::length(agent_->Velocity()));
    if (sleep) return;
    time -= Time::Delta();
    sleep = time <= 0;
}

void WalkingBot::Sleep() {
    // The running shift is stopped first, or two routines would steer the same bot.
    shift_.Stop();
    shift_ = StartRoutine(Shift());
}

// Running out of time never cuts a job short, and one that runs out while it waits takes one more.
Routine WalkingBot::Shift() {
    while (true) {
        co_await WalkTo(pointSleep->Position());
        co_await Tweens::Rotate(object, Euler(0, 180, 0), kTurnTime);
        // A bot out of time leaves the loop here, after walking back and turning round, and only
        // then shows its effect and its trigger.
        if (sleep) break;
        do co_await Seconds(kPollPeriod);
        while (!FindJob());
        do co_await DoJob();
        while (!sleep && FindJob());
    }
    sleepEffect->SetActive(true);
    triggerSleep->SetActive(true);
}

Routine WalkingBot::WalkTo(Vec3 destination) {
    agent_->SetDestination(destination);
    co_await Until([this] { return !agent_->HasPath(); });
}

void WalkingBot::ChargeTime() { Charge(kPaidCharge); }
void WalkingBot::ChargeTimeAd() { Charge(kAdCharge); }

void WalkingBot::Charge(float seconds) {
    time = seconds;
    // This has to be false before Sleep starts the routine, or Shift would end at its break and
    // show the trigger again.
    sleep = false;
    sleepEffect->SetActive(false);
    triggerSleep->SetActive(false);
    Sleep();
}

bool BotSeller::CheckSale() {
    // The search stops at the first parking with a car to sell. Each try overwrites targetCar, so
    // it ends as null when there is none.
    return std::ranges::any_of(parkingControllers, [this](Ref<ParkingController> parking) {
        return bool(targetCar = parking->GetSaleCarForBot());
    });
}

Routine BotSeller::DoJob() {
    co_await WalkTo(targetCar->salePoint->Position());
    co_await Seconds(kHaggling);
    // Asked again, as the car may have gone during the walk and the 3 s of haggling.
    if (targetCar) targetCar->SaleCar();
    co_await Seconds(kBreather);
}

// A line that has not been bought yet is inactive, and takes nothing.
bool BotLoader::CheckStorage() {
    const auto found = std::ranges::find_if(storageConveyors, [](Ref<StorageConveyor> stock) {
        return stock->Running() && stock->CheckNeededMaterial();
    });
    // Set only on a find, so a failed search leaves the former target in place.
    if (found != storageConveyors.end()) targetStorage_ = *found;
    return found != storageConveyors.end();
}

Routine BotLoader::DoJob() {
    co_await WalkTo(pointGetItem->Position());
    animator->SetTrigger("PickUp");
    co_await Seconds(kStoop);
    // The crates show up 0.5 s into the pick-up, and the walk begins 1 s after that.
    Carry(true);
    co_await Seconds(kShouldering);

    co_await WalkTo(targetStorage_->pointSet->Position());
    animator->SetTrigger("PutDown");
    co_await Seconds(kStoop);
    Carry(false);
    // One trip brings both kinds, whichever of them the storage was short of.
    targetStorage_->AddComponentsBot(CarPartsConveer::kMetal);
    targetStorage_->AddComponentsBot(CarPartsConveer::kMicrochips);
    co_await Seconds(kBreather);
}

void BotLoader::Carry(bool carrying) {
    for (const Ref<Object>& crate : box) crate->SetActive(carrying);
    animator->SetBool("HandActive", carrying);
}

void TriggerBotCharge::OnTriggerEnter(Collider& other) {
    if (!IsPlayerWithFreeHands(other)) return;
    const Ref<WalkingBot> bot = object->GetInParents<WalkingBot>();
    // The bank has to know the bot beforehand, as the button handlers below do not name one.
    if (saleBot) Bank()->currentBotSeller = bot.As<BotSeller>();
    else Bank()->currentBotLoader = bot.As<BotLoader>();

    UiManager& ui = *Linker::instance()->uiManager;
    ui.StatusBotCharge(true);
    ui.moneyBotChargeText->SetText(Device::Culture().Grouped(bot->priceCharge) + "$");
    // The two buttons are shared by the triggers of all bots. Without clearing, a click would also
    // run the handlers left by earlier visits.
    ui.chargeAdBtn->clicked.Clear();
    ui.chargeAdBtn->clicked +=
        {this, saleBot ? &TriggerBotCharge::ShowRewardSeller : &TriggerBotCharge::ShowRewardLoader};
    ui.chargeMoneyBtn->clicked.Clear();
    ui.chargeMoneyBtn->clicked +=
        {this, saleBot ? &TriggerBotCharge::ChargeChargeBotMoney : &TriggerBotCharge::ChargeLoaderBotMoney};
}

void TriggerBotCharge::ChargeLoaderBotMoney() { Bank()->ChargeBotLoaderMoney(); }
void TriggerBotCharge::ChargeChargeBotMoney() { Bank()->ChargeBotSellerMoney(); }
// The charge is handed over as a callback, not made here.
void TriggerBotCharge::ShowRewardLoader() { Bank()->ShowReward({Bank(), &GameController::ChargeBotAd}); }
void TriggerBotCharge::ShowRewardSeller() { Bank()->ShowReward({Bank(), &GameController::ChargeSellerBot}); }
