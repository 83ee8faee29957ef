/*
 * Keeps a row of state for each part: hidden, shown as a ghost, or fitted. A carried part brings
 * up the ghosts of its free rows, and then either the player fits one through SetupCurrentDetail
 * or a bot fits by stage index through OnDetail. Only the player's path moves the line on from
 * here.
 */
#include "game/workshop/conveyor/car_conveer_constructor.h"

#include "game/core/analytics/analytics_collector.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/player_controller.h"
#include "game/player/player_root.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/proto_car_conveer.h"

void CarConveerConstructor::OnInit() {
    if (!conveyorController) conveyorController = object->GetInParents<ConveyorController>();
}

void CarConveerConstructor::ShowDetail(std::string_view nameDetail) {
    if (!conveyorController || !conveyorController->AwaitsPlayer(nameDetail)) return;
    for (const PartsInfo& row : parts) {
        if (row.nameDetail != nameDetail || row.setup) continue;
        currentPart = row.detail;
        currentPart->ShowAsGhost(*testMaterial);
        // Wheels get a ghost in every free row. currentPart is then just the last of them, and
        // SetupCurrentDetail goes by the player's aim instead.
        if (!wheel) return;
    }
}

void CarConveerConstructor::OffDetail(std::string_view nameDetail) {
    for (const PartsInfo& row : parts) {
        if (row.nameDetail != nameDetail || row.setup) continue;
        row.detail->object->SetActive(false);
        currentPart = nullptr;
    }
}

void CarConveerConstructor::Fit(PartsInfo& row) {
    row.setup = true;
    row.detail->SetupOldMat();
    row.detail->object->SetActive(true);
}

void CarConveerConstructor::SetupCurrentDetail() {
    const Linker& linker = *Linker::instance();
    const auto row = std::ranges::find(
        parts, wheel ? linker.playerRoot->playerController->currentPartProto() : currentPart,
        &PartsInfo::detail);
    if (row == parts.end() || row->setup) return;
    Fit(*row);
    if (wheel) {
        if (linker.tutorial) linker.tutorial->CompleteThird();
        AnalyticsCollector::ActionWithConveerDetailLog("take_wheel", true);
        // Must be set before NextPoint, which parks a car only once it is ready. With three of
        // four wheels on, the line stays put.
        isCarReady_ = std::ranges::all_of(parts, &PartsInfo::setup);
    }
    if (!wheel || isCarReady_) conveyorController->NextPoint();
}

void CarConveerConstructor::OnDetail(int index) {
    // The index is the line's stage, and the bound holds for allSetup too: a car worked at stage 3
    // needs at least four rows to become ready.
    if (index >= std::ssize(parts)) return;
    if (!allSetup) return Fit(parts[index]);
    isCarReady_ = true;
    OnAllElements();
}

void CarConveerConstructor::OnAllElements() { std::ranges::for_each(parts, &Fit); }

void CarConveerConstructor::ResetConstructor() {
    currentPart = nullptr;
    for (PartsInfo& row : parts) {
        row.setup = row.detail->setup = false;
        row.detail->object->SetActive(false);
    }
}

void CarConveerConstructor::ReadySell(int index) {
    // Selling clears this flag, which is what limits a car to one payment.
    readySell = true;
    parkingIndex = index;
    saleTrigger->SetActive(true);
}

void CarConveerConstructor::SaleCar() { conveyorController->SaleCar(*this); }
void CarConveerConstructor::SaleCarAd() { conveyorController->SaleCarAd(*this); }
