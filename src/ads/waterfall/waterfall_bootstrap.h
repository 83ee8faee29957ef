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
    // However the controller learnt of the end, the next ad of that format competes afresh.
    void OnFullscreenAdEnded(const AdEnding& ending);
    void Banner_OnAdLoadedEvent(const std::string& unitId, const AdPtr& ad);
    void Banner_OnAdLoadFailedEvent(const std::string& unitId, const AdError& error);
    void OnAdRevenuePaidEvent(const std::string& unitId, const AdPtr& ad) { OnAdRevenuePaid(unitId, ad); }

    std::unique_ptr<WaterfallController> controller_;
    PremiumServicePtr premiumService_;
    Callback<bool()> bannerAvailabilityCheck_;
    std::stop_source lifetime_;
    Tracked startUp_; // owns the start-up
    bool shuttingDown_ = false;
};

} // namespace JEP::Waterfall
