#pragma once

#include "ads/waterfall/waterfall_controller.h"
#include "engine/device/device_profile.h"
#include "engine/scene/instance.h"
#include "engine/scene/object.h"

namespace JEP::Waterfall {

// Starts advertising: waits for the network, loads the configuration, starts the mediation service and then
// the controller, which it owns.
class WaterfallBootstrap final : public Component {
public:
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
    void OnDestroy() override { Teardown(); }

    Routine TryInitializeMaxSdkAsync();
    static Routine WaitForInternetAsync();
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
    bool startingUp_ = false;
    bool shuttingDown_ = false;
};

} // namespace JEP::Waterfall
