/*
 * Fills one row of the parts shop and marks it as bought. SetData has to come before OnStart,
 * which needs the keys to bind the name and look up the purchase.
 */
#include "game/workshop/shop/shop_helper.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/save_file.h"
#include "game/core/linker.h"
#include "game/workshop/shop/data_parts.h"
#include "game/workshop/shop/shop_parts_car.h"
#include "kits/translation/translated_label.h"

void ShopHelper::SetData(SpritePtr sprite, std::string keySaveData, std::string keyTranslateData,
                         int indexData, int price) {
    icon->sprite = std::move(sprite);
    keySave = std::move(keySaveData);
    keyTranslate = std::move(keyTranslateData);
    index = indexData;
    priceText->SetText(Device::Culture().Grouped(price) + "$");
}

void ShopHelper::OnStart() {
    TranslatedLabel::Bind(*nameText, keyTranslate);
    // For a part bought earlier, BuySet just writes the same entry again. It takes no money
    // itself, so it can serve a load as well as a purchase.
    if (SaveFile::Has(DataParts::PurchaseKey(keySave))) BuySet();
    button->clicked += {this, &ShopHelper::SelectClickCar};
}

void ShopHelper::BuySet() {
    _buy = true;
    TranslatedLabel::Bind(*priceText, "DealerCarBoughtText");
    priceText->color = kWhite;
    SaveFile::Save(DataParts::PurchaseKey(keySave), true);
}

void ShopHelper::SelectClickCar() { Linker::instance()->shopPartsCar->SelectCarUi(index); }
