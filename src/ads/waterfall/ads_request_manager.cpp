/*
 * Creates the three ad handlers, starts their searches and keeps the controller's winning unit ids
 * up to date. An Initialize call must come before the request for its format, which otherwise
 * finds no handler and starts nothing. A request passes its checks, is marked in started_ and goes
 * to AdsGetter; the handler then reports winners through WinnerUpdated. StopAll ends this by
 * disposing of the handlers.
 */
#include "ads/waterfall/ads_request_manager.h"

#include "ads/waterfall/config/device_context_collector.h"
#include "ads/waterfall/waterfall_controller.h"

namespace JEP::Waterfall {

using namespace Handlers;

namespace {

void Announce(const FormatTraits& format) {
    Log::Info("<color=yellow> [JEP.Waterfall] Request{}Async</color>", format.request);
}

// Takes a null handler too, and leaves the pointer null, so a second call does nothing.
template <class Handler>
void Dispose(std::unique_ptr<Handler>& handler) {
    if (handler) handler->DisposeHandler();
    handler.reset();
}

} // namespace

// Starts nothing unless the handler, the configuration and at least one country are there; the
// first one missing is logged.
void AdsGetter::StartSearchAd(BaseWaterfall* handler, const std::optional<RemoteParams::AdFormat>& format,
                              AdType type, const RemoteParams::RemoteConfigData* config) {
    const std::string country = DeviceContextCollector::Collect().CountryIso2;
    if (!handler) Log::Error("[Waterfall] {} handler is not initialized.", NameOf(type));
    else if (!config) Log::Error("[Waterfall] Config is null for {}. Cannot request ad.", NameOf(type));
    else if (!format || !format->HasCountries())
        Log::Error("[Waterfall] AdFormat/Country is null or empty for {}. Cannot request ad.", NameOf(type));
    else
        handler->GetAdWithParallelWaterfallAsync(format, type, country, config->AdsMult,
                                                 config->FloorPriceKey);
}

void AdsRequestManager::InitializeInterstitial() {
    // An existing handler is kept, so a second call adds no second subscription and loses no ad
    // already found.
    if (stopped_ || controller_.InterstitialHandler) return;
    controller_.InterstitialHandler = std::make_unique<MaxInterstitialWaterfall>();
    controller_.InterstitialHandler->WinnerUpdated += {this, &AdsRequestManager::OnInterstitialWinnerUpdated};
}

void AdsRequestManager::InitializeRewarded() {
    if (stopped_ || controller_.RewardedHandler) return;
    controller_.RewardedHandler = std::make_unique<MaxRewardedWaterfall>();
    controller_.RewardedHandler->WinnerUpdated += {this, &AdsRequestManager::OnRewardedWinnerUpdated};
}

void AdsRequestManager::InitializeBanner() {
    if (stopped_ || controller_.BannerHandler) return;
    controller_.BannerHandler =
        std::make_unique<MaxBannerWaterfall>(bannerAvailabilityCheck_, BannerPosition::TopCenter);
    controller_.BannerHandler->WinnerUpdated += {this, &AdsRequestManager::OnBannerWinnerUpdated};
}

// Only Search fills started_, so a request turned away by an earlier check can be tried again
// here, while one that got through is not repeated until StopAll clears the set.
void AdsRequestManager::RequestOnce(AdType type, void (AdsRequestManager::*request)()) {
    if (!started_.contains(type)) Guarded("a request for ads", [&] { (this->*request)(); });
}

void AdsRequestManager::RequestInterAsync() {
    RequestFullscreen(kInterstitial, controller_.InterstitialHandler.get());
}
void AdsRequestManager::RequestRewardedAsync() {
    RequestFullscreen(kRewarded, controller_.RewardedHandler.get());
}

void AdsRequestManager::RequestFullscreen(const FormatTraits& format, BaseWaterfall* handler) {
    if (!CanRequest()) return;
    Announce(format);
    // HasConfig must stay ahead of HasFormat, which dereferences the configuration.
    if (HasHandler(format, handler) && HasConfig(format) && HasFormat(format)) Search(format, handler);
}

void AdsRequestManager::RequestBannerAsync() {
    if (!CanRequest()) return;
    if (premiumService_.IsPremiumPurchased())
        return Log::Info("[JEP.Waterfall] Premium purchased, skip banner request.");
    BaseWaterfall* handler = controller_.BannerHandler.get();
    if (!HasConfig(kBanner) || !HasHandler(kBanner, handler) || !HasFormat(kBanner)) return;
    Announce(kBanner);
    Search(kBanner, handler);
}

bool AdsRequestManager::HasHandler(const FormatTraits& format, const BaseWaterfall* handler) const {
    if (!handler) Log::Error("[JEP.Waterfall] {} handler is not initialized.", format.name);
    return handler != nullptr;
}

bool AdsRequestManager::HasConfig(const FormatTraits& format) const {
    if (!controller_.Config)
        Log::Error("[JEP.Waterfall] Config is not initialized. Cannot request {}.", format.word);
    return controller_.Config != nullptr;
}

bool AdsRequestManager::HasFormat(const FormatTraits& format) const {
    // In gives an empty record when the whole Formats section is missing, so that case ends here
    // too.
    const bool present = format.In(*controller_.Config).has_value();
    if (!present)
        Log::Error("[JEP.Waterfall] Config.Formats.{} is null. Cannot request {}.", format.name, format.word);
    return present;
}

void AdsRequestManager::Search(const FormatTraits& format, BaseWaterfall* handler) {
    // Marked before the search, so a RequestOnce made while it runs does not start another.
    started_.insert(format.type);
    AdsGetter::StartSearchAd(handler, format.In(*controller_.Config), format.type, controller_.Config.get());
}

void AdsRequestManager::OnInterstitialWinnerUpdated(const std::string& unitId, const AdPtr&) {
    controller_.WinningInterstitialAdUnitId = unitId;
}
void AdsRequestManager::OnRewardedWinnerUpdated(const std::string& unitId, const AdPtr&) {
    controller_.WinningRewardedAdUnitId = unitId;
}

void AdsRequestManager::OnBannerWinnerUpdated(const std::string& unitId, const AdPtr&) {
    // Premium may have been bought during the search; the late winner is then neither stored nor
    // shown.
    if (premiumService_.IsPremiumPurchased()) return;
    // Stored first, so the controller already holds the new id when told to show the banner.
    controller_.WinningBannerAdUnitId = unitId;
    Log::Info("[JEP.Waterfall] Winner banner updated: {}. Showing updated banner.", unitId);
    controller_.ShowWinningBanner();
}

void AdsRequestManager::StopAll() {
    // Set first, so that no Initialize call can bring a handler back during or after the disposal.
    stopped_ = true;
    Dispose(controller_.InterstitialHandler);
    Dispose(controller_.RewardedHandler);
    Dispose(controller_.BannerHandler);
    started_.clear();
}

} // namespace JEP::Waterfall
