#include "ads/waterfall/waterfall_controller.h"

#include "ads/waterfall/config/remote_config_manager.h"
#include "ads/waterfall/config/waterfall_rc_log.h"
#include "outside/service.h"

namespace JEP::Waterfall {
namespace {

constexpr float kStartDelay = 3; // seconds after the service is ready
constexpr float kLeastCooldownWhileShowing = 0.1f;

} // namespace

WaterfallController::WaterfallController(PremiumServicePtr premiumService,
                                         Callback<bool()> bannerAvailabilityCheck)
    : premiumService_(*this, std::move(premiumService)),
      requestManager_(*this, premiumService_, std::move(bannerAvailabilityCheck)) {}

Routine WaterfallController::Start() {
    if (shutDown_) co_return;
    co_await UnscaledSeconds(kStartDelay);
    if (shutDown_)
        co_return Log::Info("[JEP.Waterfall] InitAsync aborted after delay (shutdown / not playing).");

    premiumService_.DisableAdsIfPremium();
    if (!AdsSessionConfig::IsLoaded()) {
        Log::Warning("[JEP.Waterfall] AdsSessionConfig not yet loaded in InitAsync — loading now.");
        co_await AdsSessionConfig::LoadAsync(AdsSessionConfig::kTimeoutMs);
    }
    if (shutDown_) co_return;

    Config = AdsSessionConfig::Current();
    RemoteConfig::LogConfig::Show(Config.get());
    ApplyMaxSdkPerUnitSettings(*Config);
    StartWaterfalls();
    inited_ = true;
}

void WaterfallController::StartWaterfalls() {
    const bool banners = !premiumService_.IsPremiumPurchased();
    requestManager_.InitializeInterstitial();
    Listen(true);
    if (banners) requestManager_.InitializeBanner();
    requestManager_.InitializeRewarded();

    requestManager_.FireAndForgetRequestRewarded();
    requestManager_.FireAndForgetRequestInter();
    if (banners) requestManager_.FireAndForgetRequestBanner();
}

// The waterfalls do their own retrying.
void WaterfallController::ApplyMaxSdkPerUnitSettings(const RemoteParams::RemoteConfigData& config) {
    for (const FormatTraits& format : kFormats) {
        for (const std::string& unitId : RemoteParams::GetAdUnitIdsForFormat(format.In(config))) {
            Service<Mediation>().SetUnitParameter(format.kind, unitId, "disable_auto_retries", "true");
            Log::Info("[WaterfallController] Set{}ExtraParameter disable_auto_retries: {}", format.call,
                      unitId);
        }
    }
    if (config.Formats && RemoteParams::GetAllAdUnitIds(&config).empty()) {
        RemoteConfig::WaterfallRcLog::Warning(
            "apply", {{"note", "zero_ad_unit_ids"}, {"detail", "disable_auto_retries_not_applied"}});
    }
}

void WaterfallController::Shutdown() {
    if (std::exchange(shutDown_, true)) return;
    inited_ = fullscreenAdShowing_ = rewardedShowPending_ = false;
    Listen(false);
    requestManager_.StopAll();
    WinningInterstitialAdUnitId = WinningRewardedAdUnitId = WinningBannerAdUnitId = "";
    ClearRewardedCallbacks();
    Log::Info("[JEP.Waterfall] WaterfallController.Shutdown completed.");
}

void WaterfallController::Listen(bool on) {
    using Self = WaterfallController;
    AdEvents& rewarded = Service<Mediation>().Events(AdKind::Rewarded);
    AdEvents& interstitial = Service<Mediation>().Events(AdKind::Interstitial);
    rewarded.rewardEarned.Subscribe(on, {this, &Self::RewardComplited});
    rewarded.displayFailed.Subscribe(on, {this, &Self::RewardFailed});
    rewarded.hidden.Subscribe(on, {this, &Self::RewardHidden});
    rewarded.hidden.Subscribe(on, {this, &Self::OnHiddenForCooldown});
    rewarded.displayFailed.Subscribe(on, {this, &Self::OnRewardedAdDisplayFailedForCooldown});
    interstitial.hidden.Subscribe(on, {this, &Self::OnHiddenForCooldown});
    interstitial.displayFailed.Subscribe(on, {this, &Self::OnInterstitialAdDisplayFailedForCooldown});
}

float WaterfallController::GetInterstitialCooldownSeconds() const {
    return Config && Config->InterstitialCooldownSeconds > 0 ? Config->InterstitialCooldownSeconds
                                                             : DefaultInterstitialCooldownSeconds;
}

float WaterfallController::GetInterstitialCooldownRemainingSeconds() const {
    const float cooldown = GetInterstitialCooldownSeconds();
    if (fullscreenAdShowing_) return std::max(cooldown, kLeastCooldownWhileShowing);
    if (!lastFullscreenAdFinishedTime_) return 0;
    return std::max(cooldown - static_cast<float>(Time::SinceLaunch() - *lastFullscreenAdFinishedTime_), 0.f);
}

bool WaterfallController::RefusesInterstitial() const {
    if (premiumService_.IsPremiumPurchased()) return true;
    if (fullscreenAdShowing_) {
        Log::Info("[JEP.Waterfall] Fullscreen ad is already showing. Interstitial blocked.");
    } else if (IsInterstitialCooldownActive()) {
        Log::Info("[JEP.Waterfall] Interstitial cooldown active. Try again in {:.1f}s.",
                  GetInterstitialCooldownRemainingSeconds());
    } else if (WinningInterstitialAdUnitId.empty()) {
        Log::Error("[JEP.Waterfall] No winning interstitial ad unit.");
    } else {
        return false;
    }
    return true;
}

void WaterfallController::ShowInterstitial(const Action& done, const Action& fail) {
    if (RefusesInterstitial()) return fail();
    try {
        fullscreenAdShowing_ = true;
        Log::Info("[JEP.Waterfall] Showing interstitial ad: {}", WinningInterstitialAdUnitId);
        Service<Mediation>().Show(AdKind::Interstitial, WinningInterstitialAdUnitId);
        done();
    } catch (const std::exception& error) {
        Log::Error("[JEP.Waterfall] Exception in ShowInterstitial: {}", error.what());
        fullscreenAdShowing_ = false;
        OnInterAdFinished();
        fail();
    }
}

void WaterfallController::TryShowRewardedAd(Action done, Action fail) {
    receivedReward_ = rewardResultDispatched_ = false;
    rewardedDone_ = std::move(done);
    rewardedFail_ = std::move(fail);
    if (WinningRewardedAdUnitId.empty()) {
        Log::Error("[JEP.Waterfall] WinningRewardedAdUnitId is null. Cannot show rewarded.");
        return DispatchReward(false);
    }
    fullscreenAdShowing_ = rewardedShowPending_ = true;
    Log::Info("[JEP.Waterfall] Showing rewarded ad: {}", WinningRewardedAdUnitId);
    Service<Mediation>().Show(AdKind::Rewarded, WinningRewardedAdUnitId);
}

bool WaterfallController::IsRewardedAdAvailable() const {
    return !WinningRewardedAdUnitId.empty() && RewardedHandler &&
           RewardedHandler->IsReady(WinningRewardedAdUnitId);
}

void WaterfallController::DispatchReward(bool earned) {
    rewardedShowPending_ = false;
    if (std::exchange(rewardResultDispatched_, true)) return;
    const Action callback = earned ? rewardedDone_ : rewardedFail_;
    ClearRewardedCallbacks();
    callback();
    (earned ? OnRewardComplited : OnRewardFailed)();
}

void WaterfallController::RewardComplited(const std::string&, const AdPtr&) {
    Log::Info("[JEP.Waterfall] RewardComplited.");
    receivedReward_ = true;
}

void WaterfallController::RewardFailed(const std::string&, const AdError&) {
    Log::Info("[JEP.Waterfall] RewardFailed.");
    DispatchReward(false);
}

void WaterfallController::RewardHidden(const std::string&, const AdPtr&) {
    Log::Info("[JEP.Waterfall] RewardHidden.");
    DispatchReward(receivedReward_);
}

void WaterfallController::OnHiddenForCooldown(const std::string&, const AdPtr&) {
    fullscreenAdShowing_ = false;
    MarkFullscreenAdFinished();
}

void WaterfallController::OnRewardedAdDisplayFailedForCooldown(const std::string&, const AdError&) {
    fullscreenAdShowing_ = false;
}

void WaterfallController::OnInterstitialAdDisplayFailedForCooldown(const std::string& unitId,
                                                                   const AdError& error) {
    fullscreenAdShowing_ = false;
    Log::Warning("[JEP.Waterfall] Interstitial display FAILED for {}: {} | {}. Resetting waterfall winner.",
                 unitId, error.code, error.message);
    OnInterAdFinished();
}

void WaterfallController::OnInterAdFinished() {
    WinningInterstitialAdUnitId.clear();
    if (InterstitialHandler) InterstitialHandler->ResetWinnerAfterShow();
}

void WaterfallController::OnRewardedAdFinished() {
    WinningRewardedAdUnitId.clear();
    if (RewardedHandler) RewardedHandler->ResetWinnerAfterShow();
}

void WaterfallController::HandleInterstitialSkippedOnPause() {
    if (!std::exchange(fullscreenAdShowing_, false)) return;
    Log::Warning("[JEP.Waterfall] Interstitial skipped: app resumed during ad display. Resetting winner.");
    OnInterAdFinished();
    // A rewarded ad that went without a word paid nothing, and the one who asked for it must hear so.
    if (rewardedShowPending_) {
        OnRewardedAdFinished();
        DispatchReward(receivedReward_);
    }
    OnFullscreenAdSkipped();
}

void WaterfallController::ForceShowBanner() {
    if (!shutDown_ && !premiumService_.IsPremiumPurchased()) requestManager_.FireAndForgetRequestBanner();
}

void WaterfallController::HideBanner() {
    if (BannerHandler) BannerHandler->HideAllBanners();
}

void WaterfallController::ShowWinningBanner() {
    if (IsBannerAdAvailable() && BannerHandler) BannerHandler->ShowBanner(WinningBannerAdUnitId);
}

void WaterfallController::UpdateBannerPosition(BannerPosition position) {
    if (IsBannerAdAvailable()) Service<Mediation>().MoveBanner(WinningBannerAdUnitId, position);
}

void WaterfallController::OnBannerAdFailedOrHidden(const std::string& unitId, std::string_view reason,
                                                   const AdError* error) {
    if (premiumService_.IsPremiumPurchased()) {
        Log::Info(
            "[JEP.Waterfall] OnBannerAdFailedOrHidden called but Premium is purchased. Skip banner request. "
            "Reason={}, adUnitId={}",
            reason, unitId);
    } else {
        Log::Warning("[JEP.Waterfall] Banner failed or hidden. Reason={}, adUnitId={}, error={}.", reason,
                     unitId, error ? error->code + " | " + error->message : "no error info");
    }
}

} // namespace JEP::Waterfall
