#pragma once

#include <array>
#include <string_view>

#include "ads/waterfall/config/remote_params.h"
#include "outside/mediation/mediation.h"

namespace JEP::Waterfall {

enum class AdType { None, Rewarded, Interstitial, Banner };

// All that tells one ad format from another.
struct FormatTraits {
    AdType type;
    AdKind kind;
    std::string_view name;    // "Rewarded"
    std::string_view word;    // "rewarded"
    std::string_view call;    // as the format appears in the names of the service's calls
    std::string_view request; // as it appears in the names of requests
    std::optional<RemoteParams::AdFormat> RemoteParams::Formats::* record;

    // The format's record in a configuration, which may lack it.
    const std::optional<RemoteParams::AdFormat>& In(const RemoteParams::RemoteConfigData& data) const {
        static const RemoteParams::Formats kNone;
        return (data.Formats ? *data.Formats : kNone).*record;
    }
};

inline constexpr FormatTraits kInterstitial{AdType::Interstitial,
                                            AdKind::Interstitial,
                                            "Interstitial",
                                            "interstitial",
                                            "Interstitial",
                                            "Inter",
                                            &RemoteParams::Formats::Interstitial};
inline constexpr FormatTraits kRewarded{AdType::Rewarded,
                                        AdKind::Rewarded,
                                        "Rewarded",
                                        "rewarded",
                                        "RewardedAd",
                                        "Rewarded",
                                        &RemoteParams::Formats::Rewarded};
inline constexpr FormatTraits kBanner{
    AdType::Banner, AdKind::Banner, "Banner", "banner", "Banner", "Banner", &RemoteParams::Formats::Banner};
inline constexpr std::array kFormats = {kInterstitial, kRewarded, kBanner};

constexpr std::string_view NameOf(AdType type) {
    for (const FormatTraits& format : kFormats) {
        if (format.type == type) return format.name;
    }
    return "None";
}

} // namespace JEP::Waterfall
