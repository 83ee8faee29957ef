#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class Linker;
namespace Game {
class DetailTimerAction;
}

// The HUD: every widget that the game's rules drive, and how each comes and goes. It holds no rules itself.
class UiManager final : public Component {
public:
    Ref<Button> actionBtn, enterExitBtn, takeBtn, setupBtn, dropBtn, detachBtn, wrenchBtn, deleteCarBtn;
    Ref<Button> buttonHintsAdd, carTeleportBtn, weldingBtn, exitWeldingBtn;

    Ref<Game::DetailTimerAction> setupTimerButton;

    Ref<Label> descriptionText, errorText, capacityText, carStateText;
    Ref<Label> moneyText, tuningMoneyText, dealershipMoneyText, shopPartsMoneyText, garageMoneyText;

    Ref<CanvasGroup> settingsPanel, settingsControlPanel, questPanel, shopPanel, conveyorUpgradePanel,
        carSalePanel;
    Ref<CanvasGroup> botChargePanel, tuningPanel, weldingPanel, carMenu, mainDimmed;
    Ref<Object> playerInput, carInput, crouchBtn, touchpad, playPanel, minimap, sprayPanel, colorPickerPanel;

    // The panel of a line's upgrades
    Ref<Button> carUpgradeBtn, botUpgradeBtn, parkingUpgradeBtn, storageUpgradeBtn, incomeUpgradeBtn;
    Ref<Label> carUpgradeText, botUpgradeText, parkingUpgradeText, storageUpgradeText, incomeUpgradeText;
    Ref<Slider> botUpgradeSlider, parkingUpgradeSlider, storageUpgradeSlider, incomeUpgradeSlider;
    Ref<Image> currentCar, nextCar;
    Ref<Label> currentCarIncomeText, nextCarIncomeText;

    // The panels of a sale and of a bot's recharge
    Ref<Image> carIcon;
    Ref<Button> saleBtn, saleBtnAd, chargeMoneyBtn, chargeAdBtn;
    Ref<Label> priceSaleText, priceSaleAdText, moneyBotChargeText;

    // The tuning screen. Its sliding parts go between the positions of hidden markers.
    Ref<Object> performancePanel, appearancePanel, exitTuningBtn, appearanceExitBtn;
    Ref<UiRect> selectMode, backgroundPerformance, backgroundPerformanceDown, backgroundAppearanceDown,
        backgroundPaintDown, backTuningMoney;
    Ref<UiRect> exampleDownPanel, exampleDownClosePanel, exampleRightPanelPerformance,
        exampleRightPanelPerformanceClose, moneyBackDefault, moneyBackMoved;

    void ActionBtnStatus(bool status) { actionBtn->object->SetActive(status); }
    void EnterExitBtnStatus(bool status) { enterExitBtn->object->SetActive(status); }
    void TakeBtnStatus(bool status) { takeBtn->object->SetActive(status); }
    void DropBtnStatus(bool status) { dropBtn->object->SetActive(status); }
    void DetachBtnStatus(bool status) { detachBtn->object->SetActive(status); }
    // While it shows, its timer runs, at the end of which the player fits what they carry.
    void SetupBtnStatus(bool status);
    void ClearActionButton() { actionBtn->clicked.Clear(); }
    void HideHintButton() { buttonHintsAdd->object->SetActive(false); }

    // While one of these is open, the banner is kept hidden.
    void StatusQuest(bool status) { StatusPanel(questPanel, status); }
    void StatusShop(bool status) { StatusPanel(shopPanel, status); }
    void StatusConveyorUpgrade(bool status) { StatusPanel(conveyorUpgradePanel, status); }
    void StatusCarSale(bool status) { StatusPanel(carSalePanel, status); }
    void StatusBotCharge(bool status) { StatusPanel(botChargePanel, status); }
    void StatusSettings(bool status) { StatusPanel(settingsPanel, status); }
    void StatusSettingsControl(bool status);
    void StatusTuningPanel(bool status);
    void StatusColorPicker();
    void StatusBanner(bool isHideBanner);

    void StatusWelding(bool status);
    void StatusCarMenu();
    void SprayPanelStatus(bool status);
    // The controls for walking, or else those for driving.
    void StatusPlayerInput(bool status);
    void DimmedOn();
    void DimmedOff();
    // "SeatTaxi" or "GarageBusy"; ignored while another shows.
    void ShowErrorMessage(std::string_view error);

    // ui_manager_tuning.cpp
    void OpenUpgradePerformancePanel();
    void OpenUpgradeAppearancePanel();
    void OpenRepairPanel();
    void OpenSelectMode();
    void OffPerformancePanel();
    void OffAppearancePanel();
    void OpenPerformanceUpgradeRight();
    void ClosePerformanceUpgradeRight();
    void OpenPaintBackground();
    void ClosePaintBackground();

private:
    void OnInit() override;
    void OnFrame() override;
    void StatusPanel(Ref<CanvasGroup> panel, bool status);
    void NotePanel(bool open);
    Routine ShowToast(std::string text);
    void OpenBottomPanel(Ref<UiRect> panel);
    Routine SlideUpLater(Ref<UiRect> panel);
    Routine ReturnToSelectMode();

    Ref<Linker> linker_;
    RoutineHandle toast_;
    bool isShowedPanel_ = false;
};
