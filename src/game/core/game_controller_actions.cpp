/*
 * Moves the current car to a parking slot, and charges bots for money or for an ad. The car comes
 * from the linker, the bots from the panels last opened. The teleport looks up its car again after
 * the ad, since time has passed since the click.
 */
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/slot_triggers.h"
#include "game/workshop/bots/walking_bots.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "kits/vehicle/vehicle.h"

// What the HUD's buttons have the game controller do to cars and bots.

namespace {
constexpr float kTeleportCooldown = 2; // seconds
}

// Hidden at once: getting in takes a while, and once seated the button comes back as the way out.
void GameController::EnterCar() {
    linker_->uiManager->EnterExitBtnStatus(false);
    if (linker_->currentCar) linker_->currentCar->carEnterExit->StatusCarEnter();
}

void GameController::DeleteCar() {
    if (linker_->currentCar && linker_->currentCar->dealerCar)
        linker_->currentCar->carEnterExit->ExitCarForDeleting();
}

void GameController::ClickTeleportButton() {
    const Ref<RootCar> car = linker_->currentCar;
    if (!car || (!car->IsDealerCar() && !car->carReadyControl)) return;
    // Not left to ShowReward, which would count a click on an ad for a player who sees none.
    if (noAds) TeleportButton();
    else ShowReward({this, &GameController::TeleportButton});
}

void GameController::TeleportButton() {
    const Ref<RootCar> car = linker_->currentCar;
    if (!car || !(car->IsDealerCar() || (car->carReadyControl && car->carReadyControl->IsCarReady()))) return;
    // A copy, so that dropping the taken slots leaves parkingPoints whole.
    std::vector<Ref<Game::TeleportMainCar>> free = parkingPoints;
    std::erase_if(free, [](const auto& slot) { return !slot->IsFree(); });
    // The minimum of an empty range is undefined. The button also stays usable, as the cooldown
    // has not begun.
    if (free.empty()) return;
    // Of slots at distances 12, 5 and 5, the first at 5 wins.
    const auto nearest = std::ranges::min(free, {}, [&](const auto& slot) {
        return glm::distance(slot->object->Position(), car->object->Position());
    });
    // With its heading, but on its wheels: being upside down is one way to be stuck.
    car->carController->Teleport(
        {nearest->object->Position(), Euler(0, ToEuler(car->object->Rotation()).y, 0)});

    const Ref<Button> button = linker_->uiManager->carTeleportBtn;
    button->SetInteractable(false);
    CallAfter(kTeleportCooldown, [button] { button->SetInteractable(true); });
}

void GameController::SaleCarAd() {
    if (currentCar) currentCar->SaleCarAd();
}

void GameController::ChargeForMoney(WalkingBot& bot, std::string_view type) {
    // Keeps the rule of RemoveMoney that the caller makes sure of the money. A price equal to the
    // balance passes and leaves zero.
    if (money < bot.priceCharge) return;
    bot.ChargeTime();
    linker_->uiManager->StatusBotCharge(false);
    RemoveMoney(bot.priceCharge, "charge_bot", type);
}

// No price is checked, as the ad has paid for it.
void GameController::ChargeForAd(WalkingBot& bot) {
    bot.ChargeTimeAd();
    linker_->uiManager->StatusBotCharge(false);
}

// The panel must have set its bot before its button can call these.
void GameController::ChargeBotLoaderMoney() { ChargeForMoney(*currentBotLoader, "loader"); }
void GameController::ChargeBotSellerMoney() { ChargeForMoney(*currentBotSeller, "seller"); }
void GameController::ChargeBotAd() { ChargeForAd(*currentBotLoader); }
void GameController::ChargeSellerBot() { ChargeForAd(*currentBotSeller); }
