/*
 * Stacks crates in the hand, fits single line parts, unloads crates into a storage and drops
 * either kind. The fields carParts, storageParts and carPartsOffset describe one stack and have to
 * agree: the top, the whole, and the height for the next crate. Unloading destroys crates and
 * leaves it to DeleteNullStorage, a moment later, to rebuild all three from what remains.
 */
#include "game/core/analytics/analytics_collector.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/player_controller.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/storage_conveyor.h"

// What the hands do with the parts and crates of the conveyor lines.

namespace {

constexpr float kStackStep = 0.54f, kRestackStep = 0.6f; // m
constexpr float kRestackDelay = 0.05f;                   // seconds

} // namespace

void PlayerDetail::TakeCarPartConveer(Ref<CarPartsConveer> part) {
    carParts = part;
    // A single part is not counted and leaves the stack and its height alone.
    if (!part->storage) return Hold(part->object, part->attachOffset, part->attachRot);

    storageParts.push_back(part);
    // The height is used before it grows, so crates taken one after another sit at 0, 0.54 and
    // 1.08.
    Hold(part->object, part->attachOffset + kUp * carPartsOffset, part->attachRot);
    carPartsOffset += kStackStep;
    UpdateDetailInHand();
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->ShowStend();
    AnalyticsCollector::TakeConveerDetailLog(part->AnalyticsName());
}

void PlayerDetail::UpdateDetailInHand() {
    // References to destroyed crates compare equal to null and are swept out here, before the
    // count is taken.
    std::erase(storageParts, nullptr);
    currentDetailInHand = static_cast<int>(storageParts.size());
    Label& capacity = *Linker::instance()->uiManager->capacityText;
    capacity.object->SetActive(currentDetailInHand > 0);
    capacity.SetText(fmt::format("Capacity:{}/{}", currentDetailInHand, kMostCrates));
}

void PlayerDetail::FitLinePart() {
    // The field is emptied first, so that ShowHands no longer counts the part. The local copy
    // serves the log and the tutorial until the part is destroyed.
    const Ref<CarPartsConveer> part = std::exchange(carParts, nullptr);
    Disarm();
    ShowHands();
    StatusLineRender(false);
    PlaySetupSound();
    // A wheel is reported by the car that it goes on.
    if (!part->isWheel()) AnalyticsCollector::ActionWithConveerDetailLog(part->AnalyticsName(), true);
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) {
        if (part->isMotorr()) tutorial->TransHint();
        if (part->isTrans()) tutorial->WeldTransHint();
    }
    part->DestroyNow();
    playerRoot_->playerController->SetupNotStorage();
}

void PlayerDetail::UnloadCrates() {
    Disarm();
    // A copy is walked, as crates are destroyed on the way.
    std::vector<Ref<CarPartsConveer>> crates = storageParts;
    std::erase(crates, nullptr);
    for (const Ref<CarPartsConveer>& crate : crates)
        AnalyticsCollector::ActionWithConveerDetailLog(crate->AnalyticsName(), true);

    for (const bool metal : {true, false}) {
        // Without a storage there is no room, so no crate goes in and the stack is merely rebuilt.
        int room = !currentStorage ? 0
                   : metal         ? currentStorage->ReturnNeedMetal()
                                   : currentStorage->ReturnNeedMicrochips();
        for (const Ref<CarPartsConveer>& crate : crates) {
            // The kind is tested first, so a crate of the other kind uses up no room. With a need
            // of 2 and three metal crates, the first two go in and the third stays in the hand.
            if (crate->IsMetal() != metal || room-- <= 0) continue;
            currentStorage->AddComponents(*crate);
            crate->DestroyNow();
        }
    }
    CallAfter(kRestackDelay, {this, &PlayerDetail::DeleteNullStorage});
}

void PlayerDetail::DeleteNullStorage() {
    // Must come first, as the lines below rely on a stack without nulls.
    UpdateDetailInHand();
    carParts = storageParts.empty() ? nullptr : storageParts.back();
    carPartsOffset = 0;
    for (const Ref<CarPartsConveer>& crate : storageParts) {
        crate->object->SetLocalPosition(crate->attachOffset + kUp * carPartsOffset);
        carPartsOffset += kRestackStep;
    }
    ShowHands();
}

void PlayerDetail::DropLineItems(Vec3 force) {
    AnalyticsCollector::ActionWithConveerDetailLog(carParts->AnalyticsName(), false);
    if (!carParts->storage) {
        carParts->DropElement(force, object->Position());
        playerRoot_->playerController->DropNotStorage();
    }
    // The stack is emptied as it is walked, so DeleteNullStorage then finds nothing, sets carParts
    // to null and puts the height back to 0.
    for (const Ref<CarPartsConveer>& crate : std::exchange(storageParts, {})) {
        if (crate) crate->DropElement(force, object->Position());
    }
    DeleteNullStorage();
}
