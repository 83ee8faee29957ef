#pragma once

#include "game/workshop/dealership/showroom.h"
#include "game/workshop/shop/data_parts.h"
#include "game/workshop/shop/shop_helper.h"

class RootElement;

// Sells hoods and bumpers for the two project cars, a tab for each, with the chosen one on a stand.
class ShopPartsCar final : public Showroom {
public:
    struct UiDataParts {
        std::vector<Ref<ShopHelper>> shopPartsDataUi; // in the catalogue's order
    };

    DataParts data;
    Ref<RootElement> currentDetail;       // on the stand
    Ref<Object> spawnPoint;               // the stand
    std::vector<UiDataParts> uiDataParts; // by tab

    Ref<CanvasGroup> shopPartsPanel, screenDim;
    Ref<Object> buyBtn, conformationPanel;
    Ref<Label> priceConfText, buyBtnPriceText;
    std::vector<Ref<Object>> carsParts;  // by tab, the box of its rows
    std::vector<Ref<Object>> _selectors; // by tab, the mark on its button that shows it is current

    void OpenShop();
    void ExitShop();
    void StatusShopUi(bool status);

    void ChangeCar(int index);
    void SpawnDetail(bool click);

    void OpenConfPanel() { ShowConfirmation(screenDim, conformationPanel); }
    void CloseConformationPanel() { HideConfirmation(screenDim, conformationPanel); }
    // Without the money, nothing happens.
    void BuyPart();

    int Tab() const { return _indexCarDetail; }
    int Row() const { return _index; }

private:
    void OnStart() override;
    void Select(int index, bool click) override;
    void ShowTab(bool shown);
    bool IsBought(int index) const;
    const DataParts::DataPartsCar& Selected() const { return data.Of(_indexCarDetail).at(_index); }
    ShopHelper& SelectedRow() const { return *uiDataParts.at(_indexCarDetail).shopPartsDataUi.at(_index); }

    int _indexCarDetail = 0;
};

// Opens the parts shop when the player has come to rest in its zone.
class ShopTrigger final : public RestingZone {
    void Arrive() override;
};
