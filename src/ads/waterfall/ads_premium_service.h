#pragma once

#include <memory>

namespace JEP::Waterfall {

class WaterfallController;

// Whether the player is spared interstitials and banners.
class IPremiumService {
public:
    virtual ~IPremiumService() = default;
    virtual bool IsPremiumPurchased() const = 0;
};

using PremiumServicePtr = std::shared_ptr<const IPremiumService>;

class NullPremiumService final : public IPremiumService {
public:
    static PremiumServicePtr Instance() { return std::make_shared<NullPremiumService>(); }

    bool IsPremiumPurchased() const override { return false; }
};

// The no-ads gate: the game's answer, and the means to take the banners down.
class AdsPremiumService {
public:
    AdsPremiumService(WaterfallController& controller, PremiumServicePtr premiumService)
        : controller_(controller),
          premiumService_(premiumService ? std::move(premiumService) : NullPremiumService::Instance()) {}

    bool IsPremiumPurchased() const { return premiumService_->IsPremiumPurchased(); }
    void DisableAllAds();
    void DisableAdsIfPremium() {
        if (IsPremiumPurchased()) DisableAllAds();
    }

private:
    WaterfallController& controller_;
    PremiumServicePtr premiumService_;
};

} // namespace JEP::Waterfall
