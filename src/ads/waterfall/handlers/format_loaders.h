#pragma once

#include <set>

#include "ads/waterfall/handlers/base_waterfall.h"

namespace JEP::Waterfall::Handlers {

// A waterfall over the mediation service. It turns the service's load call and its events into one awaitable
// load for each unit.
class MediatedWaterfall : public BaseWaterfall {
public:
    // Whether there is a winner that can be shown.
    bool IsAdAvailable() const { return !LastAdUnitId.empty() && IsReady(LastAdUnitId); }

    bool IsReady(const std::string& unitId) const override;
    Task<AdPtr> TryLoadAdAsync(std::string unitId, int perUnitTimeoutMs, float timeForUnit,
                               std::stop_token cancellationToken) override;
    void SetFloorPrice(const std::string& unitId, const std::string& key, float targetEcpm) override;
    void DisposeHandler() override;

protected:
    explicit MediatedWaterfall(const FormatTraits& format) : format_(format) {}

    virtual void BeforeLoad(const std::string& /*unitId*/) {}
    virtual void AfterFill(const std::string& /*unitId*/) {}

private:
    void EnsureCallbacksSubscribed();
    void OnLoaded(const std::string& unitId, const AdPtr& ad);
    void OnFailed(const std::string& unitId, const AdError& error);
    void CleanupPending(const std::string& unitId, AdPtr result);
    // Logs `text`, coloured for the fullscreen formats, and then `rest`.
    void Note(std::string_view color, std::string_view text, std::string_view rest = {}) const;

    const FormatTraits& format_;
    std::map<std::string, Completion<AdPtr>> pendingLoads_;
};

class MaxInterstitialWaterfall final : public MediatedWaterfall {
public:
    MaxInterstitialWaterfall() : MediatedWaterfall(kInterstitial) {}
};

class MaxRewardedWaterfall final : public MediatedWaterfall {
public:
    MaxRewardedWaterfall() : MediatedWaterfall(kRewarded) {}
};

// Also makes, shows and hides the banners' views.
class MaxBannerWaterfall final : public MediatedWaterfall {
public:
    static constexpr int PhoneBannerWidth = 320;
    static constexpr int TabletBannerWidth = 728;

    MaxBannerWaterfall(Callback<bool()> bannerAvailabilityCheck, BannerPosition defaultPosition)
        : MediatedWaterfall(kBanner),
          availabilityCheck_(std::move(bannerAvailabilityCheck)),
          defaultPosition_(defaultPosition) {}

    bool IsReady(const std::string& unitId) const override { return loadedBanners_.contains(unitId); }
    // Always at the top centre; `position` is only logged.
    void EnsureBannerCreated(const std::string& unitId, BannerPosition position);
    // Hides the others.
    void ShowBanner(const std::string& unitId);
    void HideAllBanners();

    static int GetDesiredBannerWidth() { return PhoneBannerWidth; }
    static bool IsTabletDevice() { return false; }

private:
    void BeforeLoad(const std::string& unitId) override { EnsureBannerCreated(unitId, defaultPosition_); }
    void AfterFill(const std::string& unitId) override { loadedBanners_.insert(unitId); }

    Callback<bool()> availabilityCheck_;
    BannerPosition defaultPosition_;
    std::set<std::string> createdBanners_, loadedBanners_;
};

} // namespace JEP::Waterfall::Handlers
