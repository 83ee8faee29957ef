/*
 * Routes the requests for interstitial, rewarded and banner ads through one object that refers to
 * the controller and the premium service. The three fire-and-forget calls differ only in the ad
 * type and the member function they hand to RequestOnce. The checks and the search take a
 * FormatTraits, so the formats can share them. The started types and the stop flag are the request
 * state declared here.
 */
#pragma once

#include <set>

#include "ads/waterfall/ads_premium_service.h"
#include "ads/waterfall/handlers/base_waterfall.h"

namespace JEP::Waterfall {

struct AdsGetter {
    // Starts a format's waterfall for the device's country.
    static void StartSearchAd(Handlers::BaseWaterfall* handler,
                              const std::optional<RemoteParams::AdFormat>& format, AdType type,
                              const RemoteParams::RemoteConfigData* config);
};

// Makes the three waterfalls, starts each once, and tells the controller their winners.
class AdsRequestManager final : public Tracked {
public:
    // Both services are kept by reference, so they must outlive this object; the banner check is
    // moved in and owned.
    AdsRequestManager(WaterfallController& controller, const AdsPremiumService& premiumService,
                      Callback<bool()> bannerAvailabilityCheck)
        : controller_(controller),
          premiumService_(premiumService),
          bannerAvailabilityCheck_(std::move(bannerAvailabilityCheck)) {}

    void InitializeInterstitial();
    void InitializeRewarded();
    void InitializeBanner();

    // A request that is refused can be made again; after one that was not, these do nothing.
    void FireAndForgetRequestInter() {
        RequestOnce(AdType::Interstitial, &AdsRequestManager::RequestInterAsync);
    }
    void FireAndForgetRequestRewarded() {
        RequestOnce(AdType::Rewarded, &AdsRequestManager::RequestRewardedAsync);
    }
    void FireAndForgetRequestBanner() { RequestOnce(AdType::Banner, &AdsRequestManager::RequestBannerAsync); }
    void RequestInterAsync();
    void RequestRewardedAsync();
    void RequestBannerAsync();

    // One flag for all formats: there is no stopping of a single one.
    bool CanRequest() const { return !stopped_; }
    // For good.
    void StopAll();

private:
    void RequestOnce(AdType type, void (AdsRequestManager::*request)());
    void RequestFullscreen(const FormatTraits& format, Handlers::BaseWaterfall* handler);
    bool HasHandler(const FormatTraits& format, const Handlers::BaseWaterfall* handler) const;
    bool HasConfig(const FormatTraits& format) const;
    bool HasFormat(const FormatTraits& format) const;
    void Search(const FormatTraits& format, Handlers::BaseWaterfall* handler);

    void OnInterstitialWinnerUpdated(const std::string& unitId, const AdPtr& ad);
    void OnRewardedWinnerUpdated(const std::string& unitId, const AdPtr& ad);
    void OnBannerWinnerUpdated(const std::string& unitId, const AdPtr& ad);

    WaterfallController& controller_;
    const AdsPremiumService& premiumService_;
    Callback<bool()> bannerAvailabilityCheck_;
    // Kept per ad type, so a started format can be told from one that is still to be requested.
    std::set<AdType> started_;
    bool stopped_ = false;
};

} // namespace JEP::Waterfall
