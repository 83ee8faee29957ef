#pragma once

#include "ads/waterfall/ads_request_manager.h"
#include "ads/waterfall/handlers/format_loaders.h"

namespace JEP::Waterfall {

// The ads as the game sees them: what can be shown, the showing of it, and the pause between interstitials.
class WaterfallController final : public Tracked {
public:
    static constexpr float DefaultInterstitialCooldownSeconds = 30;

    WaterfallController(PremiumServicePtr premiumService, Callback<bool()> bannerAvailabilityCheck);

    // `done` runs as soon as the ad has been asked for, not when it closes.
    void ShowInterstitial(const Action& done = {}, const Action& fail = {});
    bool IsInterstitialAdAvailable() const {
        return InterstitialHandler && InterstitialHandler->IsAdAvailable();
    }
    // The cooldown runs in real time from the end of any fullscreen ad.
    bool IsInterstitialCooldownActive() const { return GetInterstitialCooldownRemainingSeconds() > 0; }
    float GetInterstitialCooldownRemainingSeconds() const;
    float GetInterstitialCooldownSeconds() const;
    void MarkFullscreenAdFinished() { lastFullscreenAdFinishedTime_ = Time::SinceLaunch(); }

    // Exactly one of the two runs, once: `done` when the ad closes with its reward earned.
    void TryShowRewardedAd(Action done, Action fail = {});
    bool IsRewardedAdAvailable() const;
    void ClearRewardedCallbacks() { rewardedDone_ = rewardedFail_ = nullptr; }
    Event<> OnRewardComplited, OnRewardFailed;

    // Starts the banners' waterfall, whose winners then show themselves.
    void ForceShowBanner();
    void HideBanner();
    void ShowWinningBanner();
    void UpdateBannerPosition(BannerPosition position);
    bool IsBannerAdAvailable() const { return !WinningBannerAdUnitId.empty(); }
    const std::string& WinningBannerUnitId() const { return WinningBannerAdUnitId; }

    bool IsInited() const { return inited_; }
    bool IsShutDown() const { return shutDown_; }
    bool IsFullscreenAdShowing() const { return fullscreenAdShowing_; }
    Waterfall::AdsPremiumService& AdsPremiumService() { return premiumService_; }

    // For the bootstrap

    void InitAsync() { Global<Scheduler>().Start(Start(), this); }
    void Shutdown();
    void OnInterAdFinished();
    void OnRewardedAdFinished();
    // The game has its window back while an ad still counts as on screen: that ad has gone without a word.
    void HandleInterstitialSkippedOnPause();
    // Raised by that, for whatever waits for the ad's end.
    Event<> OnFullscreenAdSkipped;
    void OnBannerAdFailedOrHidden(const std::string& unitId, std::string_view reason, const AdError* error);

    // Kept by the request manager

    std::unique_ptr<Handlers::MaxInterstitialWaterfall> InterstitialHandler;
    std::unique_ptr<Handlers::MaxRewardedWaterfall> RewardedHandler;
    std::unique_ptr<Handlers::MaxBannerWaterfall> BannerHandler;
    std::string WinningInterstitialAdUnitId, WinningRewardedAdUnitId, WinningBannerAdUnitId;
    RemoteParams::ConfigPtr Config;

private:
    Routine Start();
    void StartWaterfalls();
    static void ApplyMaxSdkPerUnitSettings(const RemoteParams::RemoteConfigData& config);
    bool RefusesInterstitial() const;
    void DispatchReward(bool earned);

    // Subscribes to the service's events, or unsubscribes.
    void Listen(bool on);
    void RewardComplited(const std::string& unitId, const AdPtr& ad);
    void RewardFailed(const std::string& unitId, const AdError& error);
    void RewardHidden(const std::string& unitId, const AdPtr& ad);
    void OnHiddenForCooldown(const std::string& unitId, const AdPtr& ad);
    void OnRewardedAdDisplayFailedForCooldown(const std::string& unitId, const AdError& error);
    void OnInterstitialAdDisplayFailedForCooldown(const std::string& unitId, const AdError& error);

    Waterfall::AdsPremiumService premiumService_;
    AdsRequestManager requestManager_;
    Action rewardedDone_, rewardedFail_;
    std::optional<double> lastFullscreenAdFinishedTime_;
    bool receivedReward_ = false;
    bool rewardResultDispatched_ = false;
    bool fullscreenAdShowing_ = false;
    bool rewardedShowPending_ = false; // shown, and its result not yet given
    bool inited_ = false;
    bool shutDown_ = false;
};

} // namespace JEP::Waterfall
