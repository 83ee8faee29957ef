#include "ads/placement/ads_custom_manager.h"

#include "ads/placement/jep_ads.h"

void AdsCustomManager::OnInit() {
    if (instance()) return object->Destroy();
    instance() = this;
    object->KeepAcrossScenes();
}

void AdsCustomManager::ShowInterstitial() {
    if (const auto controller = JEPAds::JepController()) controller->ShowInterstitial();
}

void AdsCustomManager::ShowRewardedVideo(Action nameMethods) {
    currentAction_ = std::move(nameMethods);
    if (const auto controller = JEPAds::JepController())
        controller->TryShowRewardedAd({this, &AdsCustomManager::CompleteReward});
}

// The waterfall shows a banner only when a better one turns up, which may be never: so the one that was
// hidden is brought back here, unless the player has no ads any more.
void AdsCustomManager::ShowBanner() {
    bannersAvailable_ = true;
    const auto controller = JEPAds::JepController();
    if (!controller) return;
    controller->ForceShowBanner();
    if (!controller->AdsPremiumService().IsPremiumPurchased()) controller->ShowWinningBanner();
}

void AdsCustomManager::HideBanner() {
    bannersAvailable_ = false;
    if (const auto controller = JEPAds::JepController()) controller->HideBanner();
}
