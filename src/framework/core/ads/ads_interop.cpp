/*
 * Keeps the enabled ad types, the mute flag and the fullscreen flag in one global AdsState, and
 * raises events for them. InitAndGetAd sets the limits and works out a choice from the stored
 * preference. SetEnabledAds fits a request into those limits, stores it and then tells the
 * subscribers.
 */
#include "framework/core/ads/ads_interop.h"

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/scheduling/next_frame_call.h"

namespace ZEB::ADS::Core {
namespace {

struct AdsState {
    // Runs on the first use of State(), while the limits are still Everything and None. Without a
    // preference all types start enabled; with a stored 0 none do.
    AdsState() { enabled = Allowed(Stored()); }

    // The minimum is added first and the supported types cut last, so support wins. With minimum 1
    // and supported 7, a wish for 8 gives (8 | 1) & 7 = 1.
    AdTypeFlags Allowed(AdTypeFlags wanted) const { return (wanted | minimum) & supported; }

    // The preference only tells "all" from "the minimum".
    AdTypeFlags Stored() const {
        if (!Prefs::Has(AdsInterop::enabledAdTypesInPrefs))
            return enabled == AdTypeFlags::None ? supported : enabled;
        return Prefs::GetInt(AdsInterop::enabledAdTypesInPrefs, 1) > 0 ? supported : minimum;
    }

    AdTypeFlags supported = AdTypeFlags::Everything, minimum = AdTypeFlags::None, enabled = AdTypeFlags::None;
    bool muted = false, fullscreenVisible = false, childrenAudience = false;
    SafeEvent<AdTypeFlags> enabledChanged;
    SafeEvent<bool> mutedChanged, fullscreenChanged;
};

AdsState& State() { return Global<AdsState>(); }

} // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    State().supported = supportedAds;
    State().minimum = minimumAds;
    const AdTypeFlags candidate = State().Stored();
    // Coming from None, the value is set quietly: nothing is saved and no event is raised.
    if (State().enabled == AdTypeFlags::None) return State().enabled = State().Allowed(candidate);
    SetEnabledAds(candidate);
    return candidate;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
    value = State().Allowed(value);
    // An unchanged value stops here, without a save or an event. The new one is in place before
    // the event, so handlers that call enabledAds() see it.
    if (std::exchange(State().enabled, value) == value) return;
    Prefs::SetInt(enabledAdTypesInPrefs, value == State().minimum ? 0 : static_cast<int>(value));
    NextFrameCall::SavePrefs();
    State().enabledChanged.Invoke(value);
}

bool AdsInterop::AllowAdditionalAd() {
    return State().enabled != AdTypeFlags::None && State().enabled != State().minimum && Device::IsMobile();
}

void AdsInterop::SetMuteSounds(bool value) {
    if (std::exchange(State().muted, value) != value) State().mutedChanged.Invoke(value);
}

void AdsInterop::SetFullscreenAdVisible(bool value) {
    State().fullscreenVisible = value;
    State().fullscreenChanged.Invoke(value);
}

AdTypeFlags AdsInterop::enabledAds() { return State().enabled; }
// Writing through this reference or the next leaves the enabled types as they are until
// InitAndGetAd or SetEnabledAds applies the limits.
AdTypeFlags& AdsInterop::supportedAds() { return State().supported; }
AdTypeFlags& AdsInterop::minimumAds() { return State().minimum; }
bool AdsInterop::muteSounds() { return State().muted; }
bool AdsInterop::isFullscreenAdVisible() { return State().fullscreenVisible; }
bool& AdsInterop::isChildrenAudience() { return State().childrenAudience; }
SafeEvent<AdTypeFlags>& AdsInterop::OnEnabledAdsChanged() { return State().enabledChanged; }
SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() { return State().mutedChanged; }
SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() { return State().fullscreenChanged; }

} // namespace ZEB::ADS::Core
