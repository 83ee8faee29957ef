/*
 * Holds one pending offer and runs it if the player confirms. ShowPanel stores the action and
 * fills in the labels, and both buttons end in HidePanel, which drops the offer and brings the
 * banner back.
 */
#include "game/core/pay/trigger_buy_panel.h"

#include "ads/placement/ads_custom_manager.h"
#include "game/core/linker.h"

namespace Game {

void TriggerBuyPanel::OnInit() {
    // The first panel to start keeps the place, and a later one does not replace it.
    if (!instance()) instance() = this;
    buyButton->clicked += {this, &TriggerBuyPanel::Confirm};
    hideButton->clicked += {this, &TriggerBuyPanel::HidePanel};
}

void TriggerBuyPanel::ShowPanel(Action actionForClick, std::string_view price, std::string_view description) {
    if (const Ref<AdsCustomManager> ads = Linker::instance()->adsManager) ads->HideBanner();
    offer_ = std::move(actionForClick);
    priceText->SetText(price);
    botText->SetText(description);
    mainPanel->SetActive(true);
}

void TriggerBuyPanel::HidePanel() {
    if (const Ref<AdsCustomManager> ads = Linker::instance()->adsManager) ads->ShowBanner();
    offer_ = nullptr;
    mainPanel->SetActive(false);
}

void TriggerBuyPanel::Confirm() {
    std::exchange(offer_, nullptr)();
    HidePanel();
}

} // namespace Game
