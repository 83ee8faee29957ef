/*
 * Puts an interstitial into a scene change and tells the caller whether one was asked for.
 * CanBeShown gathers the conditions; TryShow checks them, asks the controller for the ad and
 * answers Skipped when a step refuses or throws.
 */
#include "ads/placement/interstitial_ads_offer.h"

#include "ads/placement/jep_ads.h"
#include "engine/ui/canvas.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/host/service_container.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace ZEB::SceneManagement {

// The target scene plays no part: only the scene being left can rule the ad out.
bool InterstitialAdsOffer::CanBeShown(const std::string& current_scene, const std::string&) {
    const auto controller = JEPAds::JepController();
    return controller && controller->IsInited() && controller->IsInterstitialAdAvailable() &&
           !controller->IsInterstitialCooldownActive() &&
           !controller->AdsPremiumService().IsPremiumPurchased() &&
           current_scene != SceneLoaderBase::zero_scene && !not_allowed_interstitial.contains(current_scene);
}

OfferReply InterstitialAdsOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    constexpr int kBelowAds = 998;
    Log::Info("[TestWaterfall] TryShow inter");
    bool refused = false;
    try {
        if (!CanBeShown(current_scene, target_scene)) return OfferReply::Skipped;
        ServiceContainer::canvas()->Get<Canvas>()->order = kBelowAds;
        // The callback writes to a local of TryShow, so it must run before TryShow returns; a
        // later call would reach a dead variable.
        JEPAds::JepController()->ShowInterstitial({}, [&] { refused = true; });
    } catch (const std::exception& error) {
        Log::Error("[TestWaterfall] TryShow inter exception = {}", error.what());
        refused = true;
    }
    // The transition is not listening yet: it goes on at the report that comes when the ad has closed.
    AdsInterop::SetFullscreenAdVisible(false);
    return refused ? OfferReply::Skipped : OfferReply::ShowWithAds;
}

} // namespace ZEB::SceneManagement
