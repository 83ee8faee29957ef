/*
 * Takes a purchase zone from hidden to bought. Enabling it fills in the price and, a second later,
 * turns on its collider and look. A player who enters with enough money gets the TriggerBuyPanel,
 * whose confirmation starts Activate, and that pays, saves and swaps the zone for its target.
 * OnStart sends a saved purchase through the same routine without payment, while purchase_ and
 * activated_ keep a zone from being bought twice.
 */
#include "game/core/pay/pay_trigger.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/save_file.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "game/core/pay/trigger_buy_panel.h"
#include "game/core/scene_names.h"
#include "kits/translation/translated_label.h"

namespace {
constexpr float kVisualDelay = 1, kBotDelay = 1; // seconds
}

void PayTrigger::OnInit() { visual->SetActive(false); }

void PayTrigger::OnEnable() {
    CallAfter(kVisualDelay, {this, &PayTrigger::OnVisualDelay});
    priceText->SetText("$ " + Device::Culture().Grouped(price));
}

void PayTrigger::OnVisualDelay() {
    object->Get<Collider>()->SetEnabled(true);
    visual->SetActive(true);
    TranslatedLabel::Bind(*infoBuildText, key);
}

void PayTrigger::OnStart() {
    // Either key marks a purchase: for id 3 and key "gate", "Building3" or "gate3". The first form
    // comes back without the botOpen wait.
    const bool olderForm = SaveFile::Has(fmt::format("Building{}", id));
    if (!olderForm && !SaveFile::Has(SaveKey())) return;
    activated_ = true; // It cannot be bought again while it waits.
    StartRoutine(Activate(true, botOpen && !olderForm ? kBotDelay : 0));
}

bool PayTrigger::Affordable() const { return Linker::instance()->gameController->money >= price; }

void PayTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || activated_ || !Affordable()) return;
    Game::TriggerBuyPanel::instance()->ShowPanel({this, &PayTrigger::ActivateTrigger}, std::to_string(price),
                                                 infoBuildText->Text());
}

void PayTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    purchase_.Stop();
    Game::TriggerBuyPanel::instance()->HidePanel();
}

void PayTrigger::ActivateTrigger() {
    if (!purchase_ && !activated_) purchase_ = StartRoutine(Activate(false, 0));
}

Routine PayTrigger::Activate(bool init, float time) {
    co_await Seconds(time);
    if (!init) {
        // Checked again, since the money may have changed while the panel was open.
        if (!Affordable()) co_return;
        Linker::instance()->gameController->RemoveMoney(price, "open_element_trigger_" + key, "trigger");
        SaveFile::Save(SaveKey(), true);
    }
    activated_ = true;
    completeEvent();
    target->SetActive(true);
    object->SetActive(false);
}
