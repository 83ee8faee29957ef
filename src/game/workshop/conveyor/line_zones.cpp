/*
 * Turns contacts with a line's trigger zones into calls on the UI, the minigames and the line. A
 * zone finds what it works on by searching its parents, so it has to stay under that object in the
 * scene. Colliders other than the player are dropped first; the stock's zone then asks for a crate
 * in the hands, the others for free hands. The outcome of a weld or a sale comes later, through
 * callbacks handed over here.
 */
#include "game/workshop/conveyor/line_zones.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"
#include "game/workshop/conveyor/storage_conveyor.h"
#include "game/workshop/minigames/minigames_manager.h"

void StorageTrigger::Offer(const Collider& other, bool offered) {
    if (!IsPlayer(other)) return;
    PlayerDetail& hands = *Linker::instance()->playerRoot->playerDetail;
    // Not every carried part is for the stock, so the part's own flag is asked too. No crate moves
    // here: the stock is noted in the hands and the button switched.
    if (!hands.carParts || !hands.carParts->storage) return;
    hands.currentStorage = object->GetInParents<StorageConveyor>();
    Linker::instance()->uiManager->SetupBtnStatus(offered);
}

void UpgradeTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayerWithFreeHands(other)) return;
    Linker::instance()->uiManager->StatusConveyorUpgrade(true);
    object->GetInParents<ConveyorUpgrade>()->InitBtn();
}

void UpgradeTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayerWithFreeHands(other)) Linker::instance()->uiManager->StatusConveyorUpgrade(false);
}

void WeldingController::OnTriggerEnter(Collider& other) {
    if (!IsPlayerWithFreeHands(other)) return;
    AnalyticsCollector::WeldingStartLog();
    Linker::instance()->minigamesManager->LaunchMinigame({this, &WeldingController::WeldingComplete},
                                                         {this, &WeldingController::WeldingFail});
}

void WeldingController::WeldingComplete() {
    AnalyticsCollector::WeldingFinishLog(true);
    // With its object off, the zone cannot start a second weld on the same body.
    object->SetActive(false);
    ConveyorController& line = *object->GetInParents<ConveyorController>();
    // The line moves on just when it is waiting for the player at the body stage.
    if (line.AwaitsPlayer(Stage::kBody)) line.NextPoint();
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->WheelsHint();
}

// The zone stays active, so walking in again starts a new attempt.
void WeldingController::WeldingFail() { AnalyticsCollector::WeldingFinishLog(false); }

void CarSell::OnTriggerEnter(Collider& other) {
    const Ref<CarConveerConstructor> car = object->GetInParents<CarConveerConstructor>();
    if (!IsPlayerWithFreeHands(other) || !car->readySell) return;
    UiManager& ui = *Linker::instance()->uiManager;
    Linker::instance()->gameController->currentCar = car;
    // These buttons are shared between cars. Without the clearing, one press would also run the
    // handlers left by the car met before.
    ui.saleBtn->clicked.Clear();
    ui.saleBtn->clicked += {car, &CarConveerConstructor::SaleCar};
    ui.saleBtnAd->clicked.Clear();
    ui.saleBtnAd->clicked += {this, &CarSell::SaleCarAd};

    // A car priced at 1500 is offered for 1500 on the plain button and for 3000 on the ad one.
    const int price = car->conveyorController->PriceOf(*car);
    ui.carIcon->sprite = car->conveyorController->conveerData.carData[car->carIndex].iconCar;
    ui.priceSaleText->SetText(Device::Culture().Grouped(price) + " $");
    ui.priceSaleAdText->SetText(Device::Culture().Grouped(2 * price) + " $");
    ui.StatusCarSale(true);
}

void CarSell::SaleCarAd() {
    const Ref<GameController> game = Linker::instance()->gameController;
    game->ShowReward({game, &GameController::SaleCarAd});
}
