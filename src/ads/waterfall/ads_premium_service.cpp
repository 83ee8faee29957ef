/*
 * Takes the banners down by hiding, disposing and freeing their handler; a second call finds no
 * handler and does nothing.
 */
#include "ads/waterfall/ads_premium_service.h"

#include "ads/waterfall/waterfall_controller.h"

namespace JEP::Waterfall {

void AdsPremiumService::DisableAllAds() {
    if (!controller_.BannerHandler) return;
    Log::Info("[JEP.Waterfall] Disabling all banners due to premium or termination.");
    // Hiding and disposal need the handler, so both come before reset() frees it.
    controller_.BannerHandler->HideAllBanners();
    controller_.BannerHandler->DisposeHandler();
    controller_.BannerHandler.reset();
    controller_.WinningBannerAdUnitId.clear();
}

} // namespace JEP::Waterfall
