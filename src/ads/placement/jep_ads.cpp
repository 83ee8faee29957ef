/*
 * Joins the advertising bootstrap to the game. OnInit adds the bootstrap to its own object, gives
 * it the premium check and the banner check, then listens to its events. SDK start leads on to
 * attribution and billboards, paid revenue goes to analytics, and the end of an interstitial
 * clears the flag a scene change waits on. Other code reaches the controller through
 * JepController.
 */
#include "ads/placement/jep_ads.h"

#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/gadsme_ads_manager.h"
#include "ads/waterfall/config/remote_config_manager.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/services/attribution/tenjin_provider.h"
#include "outside/analytics/analytics_service.h"
#include "outside/service.h"

using namespace JEP::Waterfall;

Ref<WaterfallController> JEPAds::JepController() {
    if (!instance()) return {};
    // Until OnInit has set bootstrap_, the bootstrap's own instance stands in.
    const Ref<WaterfallBootstrap> bootstrap =
        instance()->bootstrap_ ? instance()->bootstrap_ : WaterfallBootstrap::Instance();
    return bootstrap ? bootstrap->Controller() : nullptr;
}

void JEPAds::OnInit() {
    if (!instance()) instance() = this;
    object->KeepAcrossScenes();
    bootstrap_ = object->GetOrAdd<WaterfallBootstrap>();
    // Banners count as allowed when there is no AdsCustomManager; the check is a lambda, so it
    // reads the manager's state at each call and not just now.
    bootstrap_->Configure(std::make_shared<GamePremiumService>(), [] {
        return !AdsCustomManager::instance() || AdsCustomManager::instance()->IsBannersAwailable();
    });
    bootstrap_->OnSdkInitialized += {this, &JEPAds::OnSdkInitialized};
    bootstrap_->OnAdRevenuePaid += {this, &JEPAds::OnAdRevenuePaid};

    if (const Ref<Controller> controller = bootstrap_->Controller())
        controller->OnFullscreenAdEnded += {this, &JEPAds::OnFullscreenAdEnded};
}

// This is what lets a scene change go on after its interstitial, however it ended.
void JEPAds::OnFullscreenAdEnded(const AdEnding& ending) {
    if (ending.kind == AdKind::Interstitial) ZEB::AdsInterop::SetFullscreenAdVisible(false);
}

void JEPAds::OnSdkInitialized(const AdConsent& consent) {
    Log::Info("[JEPAds] MAX SDK initialized. ConsentDialogState = {}", consent.DialogState());
    TenjinProvider::InitTenjin();
    // An exception from the billboards is logged here and does not reach the bootstrap that raised
    // the event.
    try {
        GadsmeAdsManager::instance()->Init();
    } catch (const std::exception& error) {
        Log::Error("[JEPAds] Error while initializing GadsmeAdsManager: {}", error.what());
    }
}

void JEPAds::OnAdRevenuePaid(const std::string&, const AdPtr& impressionData) {
    if (!impressionData) return;
    const LoadedAd& ad = *impressionData;
    try {
        Service<AnalyticsService>().Send(
            "ad_impression",
            {{"ad_platform", "AppLovin"},
             {"ad_source", ad.network},
             {"ad_unit_name", ad.unitId},
             {"unit_short_name", std::string(GetUnitShortNameFromConfig(ad.unitId, ad.format))},
             {"ad_format", ad.format},
             {"value", ad.revenue},
             {"currency", "USD"}});
    } catch (const std::exception& error) {
        Log::Error("[JEPAds] Error while sending ad_impression to Firebase: {}", error.what());
    }
}

// Lowers the format to match the table, so "Banner" finds "banner", then asks the first country's
// units for the class. A missing configuration, format, country or units record gives "unknown".
std::string_view JEPAds::GetUnitShortNameFromConfig(std::string_view adUnitId, std::string_view adFormat) {
    const auto format = std::ranges::find(kFormats, ToLower(adFormat), &FormatTraits::word);
    if (!AdsSessionConfig::Current() || format == kFormats.end()) return "unknown";
    const auto& record = format->In(*AdsSessionConfig::Current());
    return record && record->HasCountries() && record->Country->front().units
               ? record->Country->front().units->PriceClass(adUnitId)
               : "unknown";
}
