#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace JEP::Waterfall {

struct WaterfallPackageVersion {
    static constexpr std::string_view Version = "1.0.9";

    static std::string RemoteConfigKeySuffix();
    static std::string AndroidRemoteConfigKey() { return "WaterFallConfig_" + RemoteConfigKeySuffix(); }
    static std::string IosRemoteConfigKey() { return "WaterFallConfig_IOS_" + RemoteConfigKeySuffix(); }
};

struct UnitScore {
    std::string unitId;
    float score = 0; // the floor that the unit starts with; 0 or less for none
};

// The ad units of one format in one country, the dearest first.
struct UnitScores : std::vector<UnitScore> {
    using vector::vector;

    const UnitScore* Find(std::string_view unitId) const;
    // "expensive", "medium", "cheap" or "unknown", by the unit's place in the list.
    std::string_view PriceClass(std::string_view unitId) const;
};

// The ad configuration. The keys of its JSON are matched ignoring case.
namespace RemoteParams {

// More units than this would stall the game with their loads, so a country that lists more is left out.
inline constexpr std::size_t kMaxUnitsPerCountry = 64;

struct CountryUnits {
    std::string country; // two upper-case letters, or "default"
    std::optional<UnitScores> units;
};

struct AdFormat {
    std::optional<std::vector<CountryUnits>> Country;
    int TimeLimitMs = 0;
    int TimePeriod = 0, LastChanceTimeoutMs = 0; // older names of the time limit
    int ScanDelaySuccessMs = 0, ScanDelayFailMs = 0;

    bool HasCountries() const { return Country && !Country->empty(); }
    // Null when the country has no list.
    const UnitScores* UnitsOf(std::string_view country) const;
};

struct Formats {
    std::optional<AdFormat> Interstitial, Rewarded, Banner;
};

struct RemoteConfigData {
    std::string PackageVersion;
    std::optional<std::string> Enabled, ResetAdsOnStartSession; // only ever printed
    std::optional<RemoteParams::Formats> Formats;
    float AdsMult = 0; // what a unit's floor is multiplied by after each fill
    float InterstitialCooldownSeconds = 0;
    std::string FloorPriceKey;
};

using ConfigPtr = std::shared_ptr<const RemoteConfigData>;

// With the time limits normalised. Null for the text "null"; throws JsonError for a malformed one.
ConfigPtr Parse(std::string_view json);

// A record, or why there is none: "null" for the JSON null, "json_exception" for a text that is no JSON, and
// "exception" for any other failure, which is logged with `where`.
struct Parsed {
    ConfigPtr record;
    std::string_view failure;
};
Parsed TryParse(std::string_view json, const std::string& where);
void NormalizeTimeoutAliases(AdFormat& format);
void NormalizeTimeoutAliases(RemoteConfigData& data);

// Each id once, where it first stands.
std::vector<std::string> GetAllAdUnitIds(const RemoteConfigData* data);
std::vector<std::string> GetAdUnitIdsForFormat(const std::optional<AdFormat>& format);

bool TryValidateFormats(const RemoteConfigData* data, std::string& reason);
bool TryValidatePackageVersion(const RemoteConfigData* data, std::string& reason);

} // namespace RemoteParams
} // namespace JEP::Waterfall
