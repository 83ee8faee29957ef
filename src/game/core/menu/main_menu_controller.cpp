#include "game/core/menu/main_menu_controller.h"

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/linker.h"
#include "game/core/menu/settings_controller.h"
#include "game/core/scene_names.h"

void MainMenuController::OnStart() {
    constexpr float kDimmedFor = 0.8f; // seconds
    linker_ = World::Find<Linker>();
    SnapPanel(mainDimmed, true);
    CallAfter(kDimmedFor, {this, &MainMenuController::DimmedOff});
    moneyText->SetText(std::to_string(linker_->gameController->money));
}

void MainMenuController::DimmedOff() { FadePanel(mainDimmed, false, kDimmerFade); }

// A game begun by "continue" is as much worth a question as one begun by "new game".
void MainMenuController::ContinueGame() {
    SaveFile::Save(kGameSaveKey, true);
    AnalyticsCollector::SaveAnalytics("Click_Play_Game");
    ZEB::SceneLoader::SwitchToScene(ZEB::Scenes::Scene_Day);
}

void MainMenuController::StartNewGamePopup() {
    if (SaveFile::Has(kGameSaveKey)) NewGamePopupStatus(true);
    else NewGameStart();
}

void MainMenuController::NewGamePopupStatus(bool status) { FadePanel(popupNewGame, status); }

void MainMenuController::NewGameStart() {
    SaveFile::DeleteAllBut(SettingsController::kSaveKeys);
    Prefs::DeleteAll();
    InterestPointCounter::Reload();
    PlayTimeCounter::Reload();
    SaveFile::Save(kGameSaveKey, true);
    // Building the day takes the whole of the next frame, some 0.4 s: the cover, drawn in this one, shows
    // that the tap was taken.
    ShowIfPresent(cover, true);
    World::Load(kGameSceneIndex);
}

void MainMenuController::SettingStatus(bool status) {
    FadePanel(settingsPanel, status);
    if (status) linker_->gameController->HideBanner();
    else linker_->gameController->ShowBanner();
}

void MainMenuController::LinkOpenPopupStatus(bool status) { FadePanel(popupLinkOpen, status); }

void MainMenuController::OpenTelegram() {
    Device::OpenLink(chatAddress);
    LinkOpenPopupStatus(false);
}

void MainMenuController::OpenReviewLink() { Device::OpenLink(storeAddress); }
