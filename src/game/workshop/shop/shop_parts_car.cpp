/*
 * Keeps the shop's screen, the part on the stand and the purchase state in step. The current tab
 * and row together pick both the catalogue entry and its row on screen, so whatever changes them
 * must renew the buy button and the preview as well. Opening, selecting and changing car all end
 * in SpawnDetail, which replaces the preview and writes its price.
 */
#include "game/workshop/shop/shop_parts_car.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/save_file.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_element.h"

void ShopPartsCar::OnStart() { ShowTab(true); }

void ShopPartsCar::OpenShop() {
    if (Opened()) return;
    InterestPointCounter::Pause(InteresPointsEnum::DetailsShop, false);
    TakeView([this] { StatusShopUi(true); });
    buyBtn->SetActive(!IsBought(_index));
    SpawnDetail(false);
}

void ShopPartsCar::ExitShop() {
    if (!Opened()) return;
    InterestPointCounter::Pause(InteresPointsEnum::DetailsShop, true);
    CloseConformationPanel();
    StatusShopUi(false);
    ReturnView();
    // Cleared as well as destroyed, so that SpawnDetail finds no old preview to remove at the next
    // opening.
    if (currentDetail) std::exchange(currentDetail, nullptr)->object->Destroy();
}

void ShopPartsCar::StatusShopUi(bool status) { FadePanel(shopPartsPanel, status); }

bool ShopPartsCar::IsBought(int index) const {
    return SaveFile::Has(DataParts::PurchaseKey(data.Of(_indexCarDetail).at(index).keySave));
}

void ShopPartsCar::Select(int index, bool click) {
    // A refused move leaves the button, preview and price as they were.
    if (!MoveTo(uiDataParts.at(_indexCarDetail).shopPartsDataUi, index)) return;
    buyBtn->SetActive(!IsBought(_index));
    SpawnDetail(click);
}

void ShopPartsCar::SpawnDetail(bool click) {
    if (currentDetail) currentDetail->object->DestroyNow(); // The next takes its place in this frame.
    const Ref<Object> preview = Selected().element->Instantiate(spawnPoint);
    if (Selected().DetalT == DetalType::BamperBack)
        preview->SetLocalScale(preview->LocalScale() * Vec3(1, 1, -1)); // its face to the camera
    currentDetail = preview->Get<RootElement>();
    const std::string price = Device::Culture().Grouped(Selected().price) + "$";
    for (const Ref<Label>& text : {priceConfText, buyBtnPriceText}) text->SetText(price);
    MarkRow(SelectedRow(), click);
}

void ShopPartsCar::ShowTab(bool shown) {
    carsParts.at(_indexCarDetail)->SetActive(shown);
    _selectors.at(_indexCarDetail)->SetActive(shown);
}

void ShopPartsCar::ChangeCar(int index) {
    // The old row and tab are put away before the indices change, since these calls find them
    // through those indices.
    SelectedRow().Deselect();
    ShowTab(false);
    _indexCarDetail = index;
    _index = 0;
    ShowTab(true);
    SelectCarUi(0);
}

void ShopPartsCar::BuyPart() {
    GameController& game = *Linker::instance()->gameController;
    // Money equal to the price is enough. A part already owned is not charged for again, and a
    // refusal leaves the confirmation open.
    if (game.money < Selected().price || IsBought(_index)) return;
    game.RemoveMoney(Selected().price, Selected().keySave, "Detail");
    buyBtn->SetActive(false);
    SelectedRow().BuySet();
    CloseConformationPanel();
}

void ShopTrigger::Arrive() { Linker::instance()->shopPartsCar->OpenShop(); }
