#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// One part in the list of the parts shop, which remembers that it has been bought.
class ShopHelper final : public Component {
public:
    Ref<Label> priceText, nameText;
    Ref<Image> icon;
    Ref<Object> frameSelect;
    Ref<Button> button;

    int index = 0; // in its tab
    std::string keySave, keyTranslate;

    void SetData(SpritePtr sprite, std::string keySaveData, std::string keyTranslateData, int indexData,
                 int price);
    // Saves the purchase, and says so in place of the price.
    void BuySet();
    bool Bought() const { return _buy; }

    void Select() { frameSelect->SetActive(true); }
    void Deselect() { frameSelect->SetActive(false); }
    void SelectClickCar();

private:
    void OnStart() override;

    bool _buy = false;
};
