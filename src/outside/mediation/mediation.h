#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

enum class AdKind { Interstitial, Rewarded, Banner, Rectangle };
inline constexpr std::array kAdKinds = {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner,
                                        AdKind::Rectangle};

enum class BannerPosition { TopCenter, BottomCenter };

// An ad that has been loaded.
struct LoadedAd {
    std::string unitId;
    std::string network;
    std::string format; // such as "REWARDED"
    double revenue = 0;
};
using AdPtr = std::shared_ptr<const LoadedAd>;

struct AdError {
    std::string code; // such as "NoFill"
    std::string message;
};

// What happens to the ads of one kind. Each event begins with the unit's id and comes on the main thread.
struct AdEvents {
    Event<const std::string&, const AdPtr&> loaded, hidden, rewardEarned, revenuePaid;
    Event<const std::string&, const AdError&> loadFailed, displayFailed;
};

struct AdConsent {
    bool required = false; // The user lives where the law asks for it.
    bool given = false;

    std::string_view DialogState() const { return required ? "Applies" : "DoesNotApply"; }
};

// The service that finds ads among several networks and shows them.
class Mediation {
public:
    virtual ~Mediation() = default;

    // Raises `initialised` later.
    virtual void Initialise(const std::vector<std::string>& unitIds) = 0;
    virtual AdConsent Consent() const = 0;
    virtual void SetParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUnitParameter(AdKind kind, const std::string& unitId, const std::string& key,
                                  const std::string& value) = 0;

    // Ends in `loaded` or `loadFailed`, or never.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    // A fullscreen ad. Ends in `hidden` or `displayFailed`, in a later frame.
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position, bool adaptive) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void MoveBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerLook(const std::string& unitId, int width, Color background) = 0;

    AdEvents& Events(AdKind kind) { return events_[static_cast<std::size_t>(kind)]; }
    Event<const AdConsent&> initialised;

private:
    std::array<AdEvents, kAdKinds.size()> events_;
};
