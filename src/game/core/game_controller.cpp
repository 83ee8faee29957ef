/*
 * Keeps the player's balance and decides when ads are shown. A change of money runs through
 * ChangeMoney, which limits and saves it, and is shown separately by UpdateMoney, so a flying
 * reward can be paid before the counter tells of it. Ads depend on noAds and on the linker having
 * an ads manager. OnInit must find the linker before it touches the money, since the HUD is
 * reached through it, and a scene may lack a UiManager.
 */
#include "game/core/game_controller.h"

#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/coffe_break_service.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/services/device/ad_free_status.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/hud/money_fly.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "kits/translation/translated_label.h"
#include "kits/translation/translations.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

constexpr int kInstallsPerInterstitial = 8;
constexpr float kPunchLength = 0.35f; // seconds

} // namespace

void GameController::OnInit() {
    Display::Get().frameCap = 60;
    linker_ = World::Find<Linker>();
    // Read before any punch has stretched the text, as PunchMoneyText returns to this size.
    if (linker_->uiManager) startScaleMoney_ = linker_->uiManager->moneyText->object->LocalScale();
    noAds |= AdFreeStatus::IsNoAds();
    money = SaveFile::Load(kMoneyKey, money);
    UpdateMoney();
}

void GameController::OnStart() {
    Display::Get().cursorVisible = true;
    Display::Get().cursorLocked = false;
    SetDriftMode(false); // The preset outlives the scene.
    if (!coffeeBreakService) return;
    // Asked before the next line writes the key, after which the answer would be false on every
    // launch. A scene without the service returns earlier and leaves the first launch unspent.
    const bool isFirstLaunch = !Prefs::Has(FIRST_LAUNCH_KEY);
    Prefs::SetInt(FIRST_LAUNCH_KEY, 1);
    coffeeBreakService->Init(firstCar, isFirstLaunch);
}

void GameController::OnAfterFrame() {
    if (Input::Pressed(Key::O)) ChangeState();
}

void GameController::ChangeState() { SetDriftMode(VehicleSettings::Get().preset != HandlingPreset::Drift); }

void GameController::SetDriftMode(bool on) {
    VehicleSettings::Get().preset = on ? HandlingPreset::Drift : HandlingPreset::Normal;
    if (linker_->uiManager)
        TranslatedLabel::Bind(*linker_->uiManager->carStateText, on ? "CarStateOn" : "CarStateOff");
}

void GameController::AddMoney(int count, std::string_view) {
    ChangeMoney(Earned(count));
    MoneyArrived();
}

void GameController::RemoveMoney(int count, std::string_view, std::string_view) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart.
    ChangeMoney(-std::int64_t(count));
    UpdateMoney();
}

void GameController::ChangeMoney(std::int64_t change) {
    // Added up in 64 bits: 2147483600 and 100 more stop at 2147483647 instead of wrapping round.
    money = static_cast<int>(std::clamp<std::int64_t>(money + change, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    SaveFile::Save(kMoneyKey, money);
}

void GameController::MoneyArrived() {
    PunchMoneyText();
    UpdateMoney();
}

// From its resting size, so that rewards in quick succession do not add up to a giant.
void GameController::PunchMoneyText() {
    if (!linker_->uiManager) return;
    const Ref<Object> text = linker_->uiManager->moneyText->object;
    tweenMoney_.Kill();
    text->SetLocalScale(startScaleMoney_);
    tweenMoney_ = Tweens::PunchScale(text, startScaleMoney_ + Vec3(0.5f, 0.5f, 0), kPunchLength);
}

void GameController::AddMoneyFly(int count) {
    ChangeMoney(Earned(count));
    // The count is set as the label is made, because MoneyFly writes it into its text in OnStart.
    moneyFly->Instantiate(linker_->uiManager->object,
                          [=](Object& label) { label.Get<MoneyFly>()->moneyCount = count; });
}

void GameController::UpdateMoney() {
    const Ref<UiManager> ui = linker_->uiManager;
    if (!ui) return;
    for (const Ref<Label>& text : {ui->moneyText, ui->tuningMoneyText, ui->dealershipMoneyText,
                                   ui->garageMoneyText, ui->shopPartsMoneyText}) {
        if (text) text->SetText(std::to_string(money));
    }
    UpdateMoneyEvent()();
}

void GameController::ShowBanner() {
    if (!noAds && linker_->adsManager) linker_->adsManager->ShowBanner();
}

// Does not ask about noAds, so a banner shown before that was set can still be taken down.
void GameController::HideBanner() {
    if (linker_->adsManager) linker_->adsManager->HideBanner();
}

void GameController::ShowReward(const Action& completed) {
    AnalyticsCollector::SaveAnalytics("Click_Show_Reward");
    if (noAds) return completed();
    if (linker_->adsManager) linker_->adsManager->ShowRewardedVideo(completed);
    // A player who has just asked for an ad gets eight more parts before the next interstitial:
    // after six parts the count starts again from zero.
    countInstall_ = 0;
}

void GameController::ShowHintReward() {
    AnalyticsCollector::SaveAnalytics("Click_Soft_AD");
    if (linker_->adsManager) linker_->adsManager->ShowRewardedVideo({this, &GameController::SoftAdComplete});
    else if (noAds) SoftAdComplete();
}

void GameController::CollectCountInstall() {
    // Parts count even while the interstitial is locked. A locked eighth is not made up for; the
    // next chance is the sixteenth.
    if (++countInstall_ % kInstallsPerInterstitial != 0 || noAds ||
        CoffeBreakService::IsDetailInstallInterLocked())
        return;
    if (linker_->adsManager) linker_->adsManager->ShowInterstitial();
}

void GameController::OpenMainMenu() { ZEB::SceneLoader::SwitchToScene(ZEB::Scenes::MainMenu); }
