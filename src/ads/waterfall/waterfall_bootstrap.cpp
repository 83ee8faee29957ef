/*
 * Drives the start-up as a routine and passes the application's focus, pause and frame signals on
 * to the controller. The routine waits for the network, loads the remote configuration and
 * initialises the mediation service; the service's initialised event then starts the controller's
 * own routine. The controller is made on first request, so Configure has to come earlier. Teardown
 * sets a flag that keeps a new controller from being made, and the stop token ends a start-up
 * still under way.
 */
#include "ads/waterfall/waterfall_bootstrap.h"

#include "ads/waterfall/config/remote_config_manager.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "outside/service.h"

namespace JEP::Waterfall {

void WaterfallBootstrap::Configure(PremiumServicePtr premiumService,
                                   Callback<bool()> bannerAvailabilityCheck) {
    // The controller takes both values in its constructor, so a later change would not reach it.
    if (controller_)
        return Log::Warning("[JEP.Waterfall] Configure called after controller was created. Ignored.");
    premiumService_ = std::move(premiumService);
    bannerAvailabilityCheck_ = std::move(bannerAvailabilityCheck);
}

Ref<WaterfallController> WaterfallBootstrap::Controller() {
    // Without the shutdown flag, a call after Teardown would build a second controller that nobody
    // shuts down.
    if (!controller_ && !shuttingDown_) {
        controller_ = std::make_unique<WaterfallController>(premiumService_, bannerAvailabilityCheck_);
        controller_->OnFullscreenAdEnded += {this, &WaterfallBootstrap::OnFullscreenAdEnded};
    }
    return controller_.get();
}

void WaterfallBootstrap::OnInit() {
    if (!Instance()) Instance() = this;
    object->KeepAcrossScenes();
}

void WaterfallBootstrap::OnStart() {
    Controller();
    // Subscribed before the start-up routine is launched, so the event cannot fire unheard.
    Service<Mediation>().initialised += {this, &WaterfallBootstrap::HandleMaxSdkInitialized};
    // Not a routine of the component's own, which would end before its teardown could cancel it.
    Global<Scheduler>().Start(TryInitializeMaxSdkAsync(lifetime_.get_token()), &startUp_);
}

Routine WaterfallBootstrap::TryInitializeMaxSdkAsync(std::stop_token lifetime) {
    if (!Device::Online()) {
        Log::Warning("[JEP.Waterfall] No internet at start. Waiting for connection before MAX SDK init.");
        // The one wait that a teardown cancels: the steps after it only end where they stand.
        const std::stop_callback cancelled(
            lifetime, [] { Log::Info("[JEP.Waterfall] TryInitializeMaxSdkAsync cancelled."); });
        co_await WaitForInternetAsync(lifetime);
    }
    // The wait also returns when a stop is requested, so coming back from it does not prove that
    // there is a network.
    if (lifetime.stop_requested()) co_return;
    Log::Info("[JEP.Waterfall] Internet available. Loading Remote Config before MAX SDK init.");
    co_await AdsSessionConfig::LoadAsync(AdsSessionConfig::kTimeoutMs);
    // Teardown may have run during the load; going on would initialise the service and subscribe
    // this object again after it had unsubscribed.
    if (lifetime.stop_requested()) co_return;

    const std::vector<std::string> unitIds = RemoteParams::GetAllAdUnitIds(AdsSessionConfig::Current().get());
    // The ids go in as one comma-separated string, such as "a,b" for units a and b, and before
    // Initialise is called.
    Service<Mediation>().SetParameter("disable_b2b_ad_unit_ids", Join(unitIds, ","));
    Service<Mediation>().Initialise(unitIds);
    Listen(true);
}

Routine WaterfallBootstrap::WaitForInternetAsync(std::stop_token lifetime) {
    while (!Device::Online()) {
        if (lifetime.stop_requested()) co_return;
        co_await UnscaledSeconds(1);
    }
    Log::Info("[JEP.Waterfall] Internet available. Continuing MAX SDK init.");
}

void WaterfallBootstrap::Listen(bool on) {
    using Self = WaterfallBootstrap;
    auto& mediation = Service<Mediation>();
    mediation.Events(AdKind::Banner).loaded.Subscribe(on, {this, &Self::Banner_OnAdLoadedEvent});
    mediation.Events(AdKind::Banner).loadFailed.Subscribe(on, {this, &Self::Banner_OnAdLoadFailedEvent});
    for (const AdKind kind : kAdKinds) {
        // With `on` false this unsubscribes whatever the flag says, so switching the flag off
        // after subscribing leaves no handler behind.
        mediation.Events(kind).revenuePaid.Subscribe(on && registerImpressionCallbacks,
                                                     {this, &Self::OnAdRevenuePaidEvent});
    }
}

void WaterfallBootstrap::HandleMaxSdkInitialized(const AdConsent& consent) {
    if (!controller_ || controller_->IsShutDown()) return;
    Log::Info("[JEP.Waterfall] MAX SDK initialized. ConsentDialogState = {}", consent.DialogState());
    // Listeners hear of the consent before the controller's start-up is scheduled.
    OnSdkInitialized(consent);
    controller_->InitAsync();
}

void WaterfallBootstrap::Banner_OnAdLoadedEvent(const std::string& unitId, const AdPtr& ad) {
    Log::Info("[JEP.Waterfall] Banner_OnAdLoadedEvent: adUnitId={}, ecpm={}", unitId, ad->revenue);
}

void WaterfallBootstrap::Banner_OnAdLoadFailedEvent(const std::string& unitId, const AdError& error) {
    Log::Warning("[JEP.Waterfall] Banner_OnAdLoadFailedEvent: adUnitId={}, code={}, message={}", unitId,
                 error.code, error.message);
    controller_->OnBannerAdFailedOrHidden(unitId, "load_failed", &error);
}

void WaterfallBootstrap::OnFullscreenAdEnded(const AdEnding& ending) {
    // The winner has been used up by the show. Clearing it keeps the same unit from being offered
    // again until a new search sets one.
    if (ending.kind == AdKind::Rewarded) controller_->OnRewardedAdFinished();
    else controller_->OnInterAdFinished();
}

// The focus that comes back from the background comes before the resume, which says what it means.
void WaterfallBootstrap::OnApplicationFocus(bool focused) {
    // Were the focus passed on while still paused, the controller would end the ad as WindowGone
    // and start the cooldown; the resume that follows ends it as Resumed, which starts none.
    if (controller_ && !(focused && Application::Paused())) controller_->OnGameFocus(focused);
}

void WaterfallBootstrap::OnApplicationPause(bool paused) {
    if (paused || !controller_ || !controller_->IsFullscreenAdShowing()) return;
    Log::Warning(
        "[JEP.Waterfall] WaterfallBootstrap: app resumed while fullscreen ad was showing — treating as "
        "skip/fail.");
    controller_->HandleInterstitialSkippedOnPause();
}

void WaterfallBootstrap::OnFrame() {
    // Frames without focus are left out, so the time a player spends watching an ad does not count
    // towards the limit on silence from the network.
    if (controller_ && Application::Focused() && !Application::Paused())
        controller_->WhileFocused(Time::UnscaledDelta());
}

void WaterfallBootstrap::Teardown() {
    // A repeated call does nothing. Unsubscribing and Shutdown come before the reset, while the
    // controller still exists.
    if (std::exchange(shuttingDown_, true)) return;
    lifetime_.request_stop();
    Service<Mediation>().initialised -= {this, &WaterfallBootstrap::HandleMaxSdkInitialized};
    Listen(false);
    if (controller_) controller_->Shutdown();
    controller_.reset();
    Log::Info("[JEP.Waterfall] WaterfallBootstrap.Teardown completed.");
}

} // namespace JEP::Waterfall
