#pragma once

#include <stop_token>

#include "ads/waterfall/waterfall_controller.h"
#include "engine/device/device_profile.h"
#include "engine/scene/instance.h"
#include "engine/scene/object.h"

namespace JEP::Waterfall {

// Starts advertising: waits for the network, loads the configuration, starts the mediation service and then
// the controller, which it owns.
class WaterfallBootstrap final : public Component {
public:
    // Seconds: a network's window comes up within a moment of being asked for.
    static constexpr float kLongestAdSilence = 10;

    static Ref<WaterfallBootstrap>& Instance() { return InstanceOf<WaterfallBootstrap>(); }

    Event<const AdConsent&> OnSdkInitialized;
    Event<const std::string&, const AdPtr&> OnAdRevenuePaid;
    bool registerImpressionCallbacks = true;

    // Before the controller is first asked for.
    void Configure(PremiumServicePtr premiumService, Callback<bool()> bannerAvailabilityCheck);
    // None once the bootstrap is torn down.
    Ref<WaterfallController> Controller();
    static bool GetBannerVisible() { return true; }
    static bool HasInternet(Reachability reachability) { return reachability != Reachability::None; }

private:
    void OnInit() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnFrame() override;
    void OnDestroy() override { Teardown(); }

    Routine TryInitializeMaxSdkAsync(std::stop_token lifetime);
    static Routine WaitForInternetAsync(std::stop_token lifetime);
    void Listen(bool on);
    void Teardown();

    void HandleMaxSdkInitialized(const AdConsent& consent);
    void Rewarded_OnAdHiddenEvent(const std::string&, const AdPtr&) { controller_->OnRewardedAdFinished(); }
    void Reward_OnAdDisplayFailedEvent(const std::string&, const AdError&) {
        controller_->OnRewardedAdFinished();
    }
    void Interstitial_OnAdHiddenEvent(const std::string&, const AdPtr&) { controller_->OnInterAdFinished(); }
    void Banner_OnAdLoadedEvent(const std::string& unitId, const AdPtr& ad);
    void Banner_OnAdLoadFailedEvent(const std::string& unitId, const AdError& error);
    void OnAdRevenuePaidEvent(const std::string& unitId, const AdPtr& ad) { OnAdRevenuePaid(unitId, ad); }

    std::unique_ptr<WaterfallController> controller_;
    PremiumServicePtr premiumService_;
    Callback<bool()> bannerAvailabilityCheck_;
    std::stop_source lifetime_;
    Tracked startUp_;   // owns the start-up
    float silence_ = 0; // seconds of the game's focus while an ad counts as showing
    bool shuttingDown_ = false;
};

} // namespace JEP::Waterfall
