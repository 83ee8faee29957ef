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
//
// What a network promises of a fullscreen ad that it has been asked to show, and all that the game assumes:
// - `displayFailed`, in a later frame, if it cannot show it. Otherwise the ad's window comes up over the
//   game, taking the game's focus as another app's window does, and gives the focus back as it goes.
// - `revenuePaid` once the ad is up; for a rewarded ad seen through, `rewardEarned` before its `hidden`.
// - At most one `hidden` or `displayFailed` for each show, and for one kind in the order of the shows. They
//   may come before the game has its focus back or after it, or never: the game takes the focus coming back
//   as the ad's end, and gives up on a report that has not come after a few seconds of its focus.
// - The reports name the unit and not the show: one is taken for the latest show of its kind and unit.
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
    // A fullscreen ad, whose end is reported as AdEvents tells.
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
