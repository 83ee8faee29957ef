/*
 * Shows and hides the HUD's widgets when other code asks, and keeps the ad banner in step with
 * them. A panel that goes through StatusPanel is faded, then NotePanel records its state in
 * isShowedPanel_ and hides or shows the banner to match. OnFrame reads that same flag to hide a
 * banner that has come back in the meantime. The game controller and the player are reached
 * through linker_, which OnInit finds, so these calls need a Linker in the scene.
 */
#include "game/core/hud/ui_manager.h"

#include "ads/placement/jep_ads.h"
#include "engine/scene/world.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/linker.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/detail_timer_action.h"
#include "game/workshop/cars/root_car.h"
#include "kits/translation/translations.h"

namespace {

constexpr float kWeldingFade = 0.1f, kToastLength = 1.5f; // seconds

} // namespace

void UiManager::OnInit() { linker_ = World::Find<Linker>(); }

// A banner may be brought back by the ads at any time.
void UiManager::OnFrame() {
    if (isShowedPanel_ && JEPAds::instance() && JEPAds::instance()->GetBannerVisible()) StatusBanner(true);
}

void UiManager::SetupBtnStatus(bool status) {
    setupBtn->object->SetActive(status);
    if (status)
        setupTimerButton->StartTime({linker_->playerRoot->playerDetail, &PlayerDetail::SetupDetailCar});
    else setupTimerButton->StopTime();
}

void UiManager::StatusPanel(Ref<CanvasGroup> panel, bool status) {
    FadePanel(panel, status);
    NotePanel(status);
}

void UiManager::NotePanel(bool open) {
    // One flag stands for whichever panel changed last; there is no count of open ones.
    isShowedPanel_ = open;
    StatusBanner(open);
}

void UiManager::StatusBanner(bool isHideBanner) {
    if (isHideBanner) linker_->gameController->HideBanner();
    else linker_->gameController->ShowBanner();
}

void UiManager::StatusSettingsControl(bool status) {
    StatusPanel(settingsControlPanel, status);
    if (status) SnapPanel(settingsPanel, false);
}

void UiManager::StatusTuningPanel(bool status) {
    carInput->SetActive(!status);
    // Set a second time when the fade completes, so a change made to the car's controls during the
    // fade does not outlast it.
    FadePanel(tuningPanel, status).OnComplete({this, [this, status] { carInput->SetActive(!status); }});
    NotePanel(status);
}

void UiManager::StatusColorPicker() {
    colorPickerPanel->SetActive(!colorPickerPanel->ActiveSelf());
    // Read after the flip, so NotePanel gets the new state.
    NotePanel(colorPickerPanel->ActiveSelf());
}

void UiManager::StatusWelding(bool status) {
    FadePanel(weldingPanel, status, kWeldingFade);
    playerInput->SetActive(!status);
}

void UiManager::StatusCarMenu() { FadePanel(carMenu, !carMenu->interactable); }

void UiManager::SprayPanelStatus(bool status) {
    sprayPanel->SetActive(status);
    crouchBtn->SetActive(!status);
    // Hides the banner only if the colour picker is active too, and leaves isShowedPanel_ as it
    // was.
    StatusBanner(status && colorPickerPanel->ActiveSelf());
}

// A car that cannot be moved is not offered the teleport, which would do nothing for it.
void UiManager::StatusPlayerInput(bool status) {
    playerInput->SetActive(status);
    carInput->SetActive(!status);
    // The null check comes first, so with no current car the button is simply hidden.
    if (!status)
        carTeleportBtn->object->SetActive(linker_->currentCar && linker_->currentCar->IsReadyMoveCar());
}

void UiManager::DimmedOn() { SnapPanel(mainDimmed, true); }
void UiManager::DimmedOff() { FadePanel(mainDimmed, false, kDimmerFade); }

// "Clear Garage" in English, and in the player's language too.
void UiManager::ShowErrorMessage(std::string_view error) {
    if (!toast_ && (error == "SeatTaxi" || error == "GarageBusy"))
        toast_ = StartRoutine(ShowToast(Translations::Get(error)));
}

// Takes the text by value, because a coroutine's frame keeps its own copy while a view could
// outlive its characters.
Routine UiManager::ShowToast(std::string text) {
    errorText->SetText(text);
    errorText->color.a = 1;
    co_await Seconds(kToastLength);
    errorText->color.a = 0;
}
