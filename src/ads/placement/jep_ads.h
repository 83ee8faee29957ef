#pragma once

#include "ads/waterfall/waterfall_bootstrap.h"
#include "framework/services/device/ad_free_status.h"

class GamePremiumService final : public JEP::Waterfall::IPremiumService {
public:
    bool IsPremiumPurchased() const override { return AdFreeStatus::IsNoAds(); }
};

// Starts the game's advertising, lasts across scenes, and reports what the ads earn.
class JEPAds final : public Component {
public:
    using Controller = JEP::Waterfall::WaterfallController;

    static Ref<JEPAds>& instance() { return InstanceOf<JEPAds>(); }
    // That of the instance; none without one.
    static Ref<Controller> JepController();

    bool GetBannerVisible() const { return bootstrap_ && bootstrap_->GetBannerVisible(); }
    // The unit's price class, by its place in its format's first country.
    static std::string_view GetUnitShortNameFromConfig(std::string_view adUnitId, std::string_view adFormat);

    int ExecutionOrder() const override { return -100; }

private:
    void OnInit() override;
    void OnSdkInitialized(const AdConsent& consent);
    void OnAdRevenuePaid(const std::string& adUnitId, const AdPtr& impressionData);
    void OnFullscreenAdEnded(const JEP::Waterfall::AdEnding& ending);

    Ref<JEP::Waterfall::WaterfallBootstrap> bootstrap_;
};
