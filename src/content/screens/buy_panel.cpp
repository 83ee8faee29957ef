/*
 * Lays out the purchase panel, hidden at first, and hands its parts to TriggerBuyPanel.
 */
#include "content/screens/buy_panel.h"

#include "game/core/pay/trigger_buy_panel.h"

void AddBuyPanel(const Pane& hud) {
    const Pane panel = Panel(hud, "BuyPanel").Centered({520, 0}).Column().Inactive();
    panel->SetSiblingIndex(1); // over the controls, under the other panels
    // Added to the HUD and not to the panel, so it is not switched off along with the panel it
    // controls. The confirm button serves as both button and price text.
    const Ref<Game::TriggerBuyPanel> buy = hud->Add<Game::TriggerBuyPanel>();
    buy->mainPanel = panel;
    panel.Title("ConfirmPurchase").Height(Theme::kTapSize - Theme::kGap);
    buy->botText = panel.Label("Offer").FontSize(30).Height(70);
    const Pane confirm = panel.Button("ConfirmBuyButton", Style::Money).WithIcon("currency-usd");
    buy->buyButton = confirm;
    buy->priceText = confirm;
    buy->hideButton = panel.RoundButton("CloseButton", "close", Style::Plain, Theme::kTapSize)
                          .Pin(At::kTopRight, Vec2(Theme::kGap));
}
