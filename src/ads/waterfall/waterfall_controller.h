#pragma once

#include "ads/waterfall/ads_request_manager.h"
#include "ads/waterfall/handlers/format_loaders.h"

namespace JEP::Waterfall {

// How the game learnt that a fullscreen ad had ended.
enum class AdEnd {
    Hidden,        // its network said that it closed
    DisplayFailed, // its network said that it could not be shown
    WindowGone,    // its window gave the game its focus back before its network said a word
    Resumed,       // the game came back from the background while it counted as showing
    NoWord,        // the game has had its focus for long with no word of it: it never came up
};

struct AdEnding {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    AdEnd how = AdEnd::Hidden;
    AdError error; // of a display that failed
};

// The ads as the game sees them: what can be shown, the showing of it, and the pause between interstitials.
//
// A fullscreen ad counts as showing from the request until the first of these: its network's word that it
// closed or could not be shown, its window giving the game its focus back (an ad's window takes the focus
// as it comes up, see AdEvents), a resume from the background, or kLongestFocusWhileAdUnreported. Whichever
// it is raises OnFullscreenAdEnded, once; a closing or the window's going starts the interstitials'
// cooldown. A rewarded ad's result waits for its network's word, before or after the window goes, and only
// the same bound gives it up as failed. Word that comes after the ad has ended ends nothing again.
class WaterfallController final : public Tracked {
public:
    static constexpr float DefaultInterstitialCooldownSeconds = 30;
    // Seconds of the game's focus, while a shown ad's network has not said how it ended, after which the ad
    // is taken to have failed: it never came up, or it went without a word and paid nothing.
    static constexpr float kLongestFocusWhileAdUnreported = 10;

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
    bool IsFullscreenAdShowing() const {
        return Shown(AdKind::Interstitial).up || Shown(AdKind::Rewarded).up;
    }
    Event<const AdEnding&> OnFullscreenAdEnded;
    Waterfall::AdsPremiumService& AdsPremiumService() { return premiumService_; }

    // For the bootstrap

    void InitAsync() { Global<Scheduler>().Start(Start(), this); }
    void Shutdown();
    void OnInterAdFinished();
    void OnRewardedAdFinished();
    // Back from the background while an ad counts as showing.
    void HandleInterstitialSkippedOnPause();
    // The game's focus went, or came back other than with a resume.
    void OnGameFocus(bool focused);
    // For each frame in which the game has its focus and runs.
    void WhileFocused(float seconds);
    void OnBannerAdFailedOrHidden(const std::string& unitId, std::string_view reason, const AdError* error);

    // Kept by the request manager

    std::unique_ptr<Handlers::MaxInterstitialWaterfall> InterstitialHandler;
    std::unique_ptr<Handlers::MaxRewardedWaterfall> RewardedHandler;
    std::unique_ptr<Handlers::MaxBannerWaterfall> BannerHandler;
    std::string WinningInterstitialAdUnitId, WinningRewardedAdUnitId, WinningBannerAdUnitId;
    RemoteParams::ConfigPtr Config;

private:
    // A fullscreen ad of one kind that has been asked for.
    struct Show {
        std::string unitId;
        bool up = false;         // counts as showing
        bool focusLost = false;  // its window has come up
        bool reportOwed = false; // its network has not yet said how it ended
    };

    Show& Shown(AdKind kind) { return shows_[kind == AdKind::Rewarded ? 1 : 0]; }
    const Show& Shown(AdKind kind) const { return shows_[kind == AdKind::Rewarded ? 1 : 0]; }
    void Begin(AdKind kind, const std::string& unitId);
    bool TakeReport(AdKind kind, const std::string& unitId, AdEnd how, const AdError& error = {});
    void End(AdKind kind, AdEnd how, const AdError& error = {});
    bool RewardAwaitsWord() const;
    void GiveUpOnWord();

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
    void OnInterstitialAdHidden(const std::string& unitId, const AdPtr& ad);
    void OnInterstitialAdDisplayFailed(const std::string& unitId, const AdError& error);

    Waterfall::AdsPremiumService premiumService_;
    AdsRequestManager requestManager_;
    Action rewardedDone_, rewardedFail_;
    std::optional<double> lastFullscreenAdFinishedTime_;
    std::array<Show, 2> shows_;      // the last interstitial, the last rewarded ad
    float focusWhileUnreported_ = 0; // seconds
    bool receivedReward_ = false;
    bool rewardResultDispatched_ = false;
    bool inited_ = false;
    bool shutDown_ = false;
};

} // namespace JEP::Waterfall
