/*
 * Shows fullscreen ads from the units that won their waterfalls, and decides when each show is
 * over. Begin records a show; network events reach it through TakeReport, while focus, resume and
 * the silence limit end it without the network. Those paths meet in End, which raises
 * OnFullscreenAdEnded. Two flags are kept apart on purpose: `up` says that the ad still counts as
 * showing, `reportOwed` that its network has yet to speak, so a rewarded ad can be over while its
 * result is pending. Start has to run before there are winners to show.
 */
#include "ads/waterfall/waterfall_controller.h"

#include "ads/waterfall/config/remote_config_manager.h"
#include "ads/waterfall/config/waterfall_rc_log.h"
#include "outside/service.h"

namespace JEP::Waterfall {
namespace {

constexpr float kStartDelay = 3; // seconds after the service is ready
constexpr float kLeastCooldownWhileShowing = 0.1f;

std::string_view WordFor(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }
// TakeReport is the caller and passes just Hidden or DisplayFailed; another ending would read as a
// failed display.
std::string_view WordFor(AdEnd how) { return how == AdEnd::Hidden ? "it closed" : "it failed to display"; }

} // namespace

// The request manager is given the premium service member, which therefore has to be declared, and
// so constructed, before it.
WaterfallController::WaterfallController(PremiumServicePtr premiumService,
                                         Callback<bool()> bannerAvailabilityCheck)
    : premiumService_(*this, std::move(premiumService)),
      requestManager_(*this, premiumService_, std::move(bannerAvailabilityCheck)) {}

Routine WaterfallController::Start() {
    if (shutDown_) co_return;
    co_await UnscaledSeconds(kStartDelay);
    // Shutdown can happen during any co_await, so the flag is read again after each one before
    // more work starts.
    if (shutDown_)
        co_return Log::Info("[JEP.Waterfall] InitAsync aborted after delay (shutdown / not playing).");

    premiumService_.DisableAdsIfPremium();
    if (!AdsSessionConfig::IsLoaded()) {
        Log::Warning("[JEP.Waterfall] AdsSessionConfig not yet loaded in InitAsync — loading now.");
        co_await AdsSessionConfig::LoadAsync(AdsSessionConfig::kTimeoutMs);
    }
    if (shutDown_) co_return;

    // Set before the lines below dereference it. Until now the cooldown getter has used its
    // default.
    Config = AdsSessionConfig::Current();
    RemoteConfig::LogConfig::Show(Config.get());
    ApplyMaxSdkPerUnitSettings(*Config);
    StartWaterfalls();
    inited_ = true;
}

void WaterfallController::StartWaterfalls() {
    // Read once, so banners cannot be requested without having been initialised if the purchase
    // state changes in between. Premium leaves out the banners alone here; the interstitial and
    // rewarded waterfalls start regardless, and RefusesInterstitial does the blocking at show
    // time.
    const bool banners = !premiumService_.IsPremiumPurchased();
    requestManager_.InitializeInterstitial();
    // The handlers are in place before the first request goes out.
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
    // Warns when formats are configured but yield no unit at all, in which case the loop above has
    // set nothing. A configuration without formats passes silently.
    if (config.Formats && RemoteParams::GetAllAdUnitIds(&config).empty()) {
        RemoteConfig::WaterfallRcLog::Warning(
            "apply", {{"note", "zero_ad_unit_ids"}, {"detail", "disable_auto_retries_not_applied"}});
    }
}

void WaterfallController::Shutdown() {
    if (std::exchange(shutDown_, true)) return;
    inited_ = false;
    // With the records blank no ad counts as showing, and a late word from the network matches no
    // show.
    shows_ = {};
    Listen(false);
    requestManager_.StopAll();
    WinningInterstitialAdUnitId = WinningRewardedAdUnitId = WinningBannerAdUnitId = "";
    // A rewarded request still open at this point gets neither of its callbacks.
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
    interstitial.hidden.Subscribe(on, {this, &Self::OnInterstitialAdHidden});
    interstitial.displayFailed.Subscribe(on, {this, &Self::OnInterstitialAdDisplayFailed});
}

float WaterfallController::GetInterstitialCooldownSeconds() const {
    // A missing configuration, zero or a negative value falls back to the default of 30 seconds,
    // so the cooldown cannot be configured away.
    return Config && Config->InterstitialCooldownSeconds > 0 ? Config->InterstitialCooldownSeconds
                                                             : DefaultInterstitialCooldownSeconds;
}

float WaterfallController::GetInterstitialCooldownRemainingSeconds() const {
    const float cooldown = GetInterstitialCooldownSeconds();
    // While an ad is up its end is unknown, so the full cooldown is reported and the value stays
    // above zero.
    if (IsFullscreenAdShowing()) return std::max(cooldown, kLeastCooldownWhileShowing);
    if (!lastFullscreenAdFinishedTime_) return 0;
    // With a cooldown of 30, an ad that ended 12 seconds ago leaves 18; one that ended 45 seconds
    // ago gives -15, raised to 0.
    return std::max(cooldown - static_cast<float>(Time::SinceLaunch() - *lastFullscreenAdFinishedTime_), 0.f);
}

bool WaterfallController::RefusesInterstitial() const {
    if (premiumService_.IsPremiumPurchased()) return true;
    // Tested before the cooldown, which also counts as active while an ad is up; the other way
    // round the log would name the wrong reason. A rewarded ad blocks an interstitial too.
    if (IsFullscreenAdShowing()) {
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
        // Recorded before Show, so that a word arriving during that call already finds its show.
        // The record copies the unit id and outlives the clearing of the winner.
        Begin(AdKind::Interstitial, WinningInterstitialAdUnitId);
        Log::Info("[JEP.Waterfall] Showing interstitial ad: {}", WinningInterstitialAdUnitId);
        Service<Mediation>().Show(AdKind::Interstitial, WinningInterstitialAdUnitId);
        done();
    } catch (const std::exception& error) {
        Log::Error("[JEP.Waterfall] Exception in ShowInterstitial: {}", error.what());
        // Whatever the network may still say of it, the one who asked hears of the failure alone.
        Shown(AdKind::Interstitial) = {};
        // This path does not go through End: no OnFullscreenAdEnded is raised and no cooldown
        // starts, so the winner has to be reset here.
        OnInterAdFinished();
        fail();
    }
}

void WaterfallController::TryShowRewardedAd(Action done, Action fail) {
    // Both flags belong to one show. A reward left over from the last one would pay out for this
    // one, and a dispatched flag left set would swallow its result.
    receivedReward_ = rewardResultDispatched_ = false;
    rewardedDone_ = std::move(done);
    rewardedFail_ = std::move(fail);
    if (WinningRewardedAdUnitId.empty()) {
        Log::Error("[JEP.Waterfall] WinningRewardedAdUnitId is null. Cannot show rewarded.");
        // Reports the failure by the same route as a failed show, so `fail` runs and
        // OnRewardFailed is raised. The interstitials' cooldown plays no part in a rewarded show.
        return DispatchReward(false);
    }
    Begin(AdKind::Rewarded, WinningRewardedAdUnitId);
    Log::Info("[JEP.Waterfall] Showing rewarded ad: {}", WinningRewardedAdUnitId);
    Service<Mediation>().Show(AdKind::Rewarded, WinningRewardedAdUnitId);
}

bool WaterfallController::IsRewardedAdAvailable() const {
    return !WinningRewardedAdUnitId.empty() && RewardedHandler &&
           RewardedHandler->IsReady(WinningRewardedAdUnitId);
}

void WaterfallController::DispatchReward(bool earned) {
    // The first result wins; later ones for the same show are dropped.
    if (std::exchange(rewardResultDispatched_, true)) return;
    // Copied and cleared before the call, so that a callback which asks for another rewarded ad
    // does not have its new callbacks wiped afterwards.
    const Action callback = earned ? rewardedDone_ : rewardedFail_;
    ClearRewardedCallbacks();
    callback();
    (earned ? OnRewardComplited : OnRewardFailed)();
}

void WaterfallController::RewardComplited(const std::string& unitId, const AdPtr&) {
    Log::Info("[JEP.Waterfall] RewardComplited.");
    const Show& show = Shown(AdKind::Rewarded);
    // Only noted here; the payout waits for the closing. It still counts after the window has
    // gone, because reportOwed outlasts `up`.
    if (show.reportOwed && show.unitId == unitId) receivedReward_ = true;
}

void WaterfallController::RewardFailed(const std::string& unitId, const AdError& error) {
    Log::Info("[JEP.Waterfall] RewardFailed.");
    // TakeReport ends the show first, so the game's callback runs when the ad no longer counts as
    // showing.
    if (TakeReport(AdKind::Rewarded, unitId, AdEnd::DisplayFailed, error)) DispatchReward(false);
}

void WaterfallController::RewardHidden(const std::string& unitId, const AdPtr&) {
    Log::Info("[JEP.Waterfall] RewardHidden.");
    // Closed without a reward earned beforehand means failure for the one who asked.
    if (TakeReport(AdKind::Rewarded, unitId, AdEnd::Hidden)) DispatchReward(receivedReward_);
}

void WaterfallController::OnInterstitialAdHidden(const std::string& unitId, const AdPtr&) {
    TakeReport(AdKind::Interstitial, unitId, AdEnd::Hidden);
}

void WaterfallController::OnInterstitialAdDisplayFailed(const std::string& unitId, const AdError& error) {
    TakeReport(AdKind::Interstitial, unitId, AdEnd::DisplayFailed, error);
}

void WaterfallController::Begin(AdKind kind, const std::string& unitId) {
    // Assigning a whole new record also resets focusLost. Left set from an earlier ad, it would
    // let the next focus signal end this one before its window came up.
    Shown(kind) = {.unitId = unitId, .up = true, .reportOwed = true};
    focusWhileUnreported_ = 0;
}

// Whether the word is that of the show that waits for it.
bool WaterfallController::TakeReport(AdKind kind, const std::string& unitId, AdEnd how,
                                     const AdError& error) {
    Show& show = Shown(kind);
    // Guards against a word about another unit, and against a second word about the same show.
    if (!show.reportOwed || show.unitId != unitId) {
        Log::Info(
            "[JEP.Waterfall] Word that the {} ad of {} {} comes from no ad that is shown: it ends nothing.",
            WordFor(kind), unitId, WordFor(how));
        return false;
    }
    // The word is used up even if the ad had already ended, and the result is still true. So for a
    // rewarded ad whose window went first, `up` is false and End is skipped, but the caller goes
    // on to dispatch the reward.
    show.reportOwed = false;
    if (show.up) End(kind, how, error);
    else
        Log::Info(
            "[JEP.Waterfall] Word that the {} ad of {} {} comes after the ad had ended: it ends nothing "
            "again.",
            WordFor(kind), unitId, WordFor(how));
    return true;
}

void WaterfallController::End(AdKind kind, AdEnd how, const AdError& error) {
    Show& show = Shown(kind);
    // Cleared before the event is raised, so listeners see the ad as over and no other path can
    // end it again.
    show.up = false;
    // Failed displays, resumes and silence leave the cooldown as it was.
    if (how == AdEnd::Hidden || how == AdEnd::WindowGone) MarkFullscreenAdFinished();
    if (how == AdEnd::DisplayFailed && kind == AdKind::Interstitial) {
        Log::Warning(
            "[JEP.Waterfall] Interstitial display FAILED for {}: {} | {}. Resetting waterfall winner.",
            show.unitId, error.code, error.message);
    }
    OnFullscreenAdEnded({kind, show.unitId, how, error});
}

void WaterfallController::OnInterAdFinished() {
    // From here ShowInterstitial refuses until a new winner is set.
    WinningInterstitialAdUnitId.clear();
    if (InterstitialHandler) InterstitialHandler->ResetWinnerAfterShow();
}

void WaterfallController::OnRewardedAdFinished() {
    WinningRewardedAdUnitId.clear();
    if (RewardedHandler) RewardedHandler->ResetWinnerAfterShow();
}

// The rewarded show's result still waits for its network's word.
void WaterfallController::HandleInterstitialSkippedOnPause() {
    if (!IsFullscreenAdShowing()) return;
    Log::Warning("[JEP.Waterfall] Interstitial skipped: app resumed during ad display. Resetting winner.");
    // The flag is shared by both formats, and so is the interstitials' reset.
    if (Shown(AdKind::Rewarded).up) {
        OnInterAdFinished();
        End(AdKind::Rewarded, AdEnd::Resumed);
    }
    // reportOwed stays set on both paths, so the network's later word is still recognised as
    // belonging to this show.
    if (Shown(AdKind::Interstitial).up) End(AdKind::Interstitial, AdEnd::Resumed);
}

// An ad's window takes the game's focus as it comes up, and gives it back as it goes.
void WaterfallController::OnGameFocus(bool focused) {
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        Show& show = Shown(kind);
        if (!show.up) continue;
        if (!focused) {
            show.focusLost = true;
        } else if (show.focusLost) {
            // Getting the focus back ends an ad only after a loss was seen during its show. A
            // focus signal that comes before the window is up changes nothing.
            Log::Info(
                "[JEP.Waterfall] The {} ad's window has gone before any word from its network: the ad has "
                "ended.",
                WordFor(kind));
            End(kind, AdEnd::WindowGone);
        }
    }
}

bool WaterfallController::RewardAwaitsWord() const {
    // An interstitial has no result to wait for, so once it has ended its missing word holds
    // nothing up.
    return Shown(AdKind::Rewarded).reportOwed && !rewardResultDispatched_;
}

void WaterfallController::WhileFocused(float seconds) {
    const bool waiting = IsFullscreenAdShowing() || RewardAwaitsWord();
    // The sum is not reset by a loss of focus. If a rewarded ad's window comes up after 4 focused
    // seconds, stays for 30 and goes without a word, the sum is still 4 when focus returns, and
    // the limit of 10 is reached 6 seconds later.
    focusWhileUnreported_ = waiting ? focusWhileUnreported_ + seconds : 0;
    if (focusWhileUnreported_ >= kLongestFocusWhileAdUnreported) GiveUpOnWord();
}

void WaterfallController::GiveUpOnWord() {
    focusWhileUnreported_ = 0;
    Log::Warning(
        "[JEP.Waterfall] No word from the network in {:g}s of the game's focus with its ad shown: it "
        "never came up, or went without a word, and counts as failed.",
        kLongestFocusWhileAdUnreported);
    // Read before the loop, which clears the reportOwed that it depends on.
    const bool reward = RewardAwaitsWord();
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        Show& show = Shown(kind);
        // Cleared even for an ad that has already ended, so a word arriving after this is turned
        // away by TakeReport.
        show.reportOwed = false;
        if (show.up) End(kind, AdEnd::NoWord);
    }
    // Comes last, so both shows are closed when the game's callback runs.
    if (reward) DispatchReward(false);
}

void WaterfallController::ForceShowBanner() {
    if (!shutDown_ && !premiumService_.IsPremiumPurchased()) requestManager_.FireAndForgetRequestBanner();
}

void WaterfallController::HideBanner() {
    if (BannerHandler) BannerHandler->HideAllBanners();
}

void WaterfallController::ShowWinningBanner() {
    // The id and the handler are separate fields, and either may be unset.
    if (IsBannerAdAvailable() && BannerHandler) BannerHandler->ShowBanner(WinningBannerAdUnitId);
}

void WaterfallController::UpdateBannerPosition(BannerPosition position) {
    if (IsBannerAdAvailable()) Service<Mediation>().MoveBanner(WinningBannerAdUnitId, position);
}

void WaterfallController::OnBannerAdFailedOrHidden(const std::string& unitId, std::string_view reason,
                                                   const AdError* error) {
    // Either branch only writes to the log. `error` may be null, which the message allows for.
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
