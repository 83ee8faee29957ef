#pragma once

#include "framework/core/host/safe_event.h"

namespace ZEB::ADS {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags(int(a) | int(b)); }
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags(int(a) & int(b)); }

namespace Core {

// The state of advertising, for the parts of the framework that must not depend on the ad code.
class AdsInterop {
public:
    static constexpr std::string_view enabledAdTypesInPrefs = "typesadsavailable";

    // Sets which types can be shown and which always are, and gives those that are enabled.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
    static AdTypeFlags enabledAds();
    static void SetEnabledAds(AdTypeFlags value);
    static AdTypeFlags& supportedAds();
    static AdTypeFlags& minimumAds();
    // Whether ads beyond the minimum may be shown.
    static bool AllowAdditionalAd();

    static bool muteSounds();
    static void SetMuteSounds(bool value);
    static bool isFullscreenAdVisible();
    // Raises its event also when nothing changes: that is how a waiting transition learns that no ad came.
    static void SetFullscreenAdVisible(bool value);
    static bool& isChildrenAudience();

    static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
    static SafeEvent<bool>& OnMuteSoundsChanged();
    static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();
};

} // namespace Core
} // namespace ZEB::ADS

namespace ZEB {
using ADS::Core::AdsInterop;
}
