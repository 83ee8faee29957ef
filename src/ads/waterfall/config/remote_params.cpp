/*
 * Turns the JSON of the ad configuration into records, checks them and looks things up in them.
 * The FromJson overloads nest: the root reads the formats, a format its countries, and a country
 * its unit scores. Read then settles the time limits while the data can still be changed, and
 * shares the result as const. The order of units is kept throughout, because a unit's price class
 * follows from its place in the list.
 */
#include "ads/waterfall/config/remote_params.h"

#include <algorithm>
#include <set>

#include "ads/waterfall/config/waterfall_rc_log.h"
#include "engine/core/strings.h"

namespace JEP::Waterfall {

// "1.0.9" becomes "1_0_9", so each package version reads a remote parameter of its own.
std::string WaterfallPackageVersion::RemoteConfigKeySuffix() { return ReplaceAll(Version, ".", "_"); }

// The result points into the vector: adding or removing units can invalidate it.
const UnitScore* UnitScores::Find(std::string_view unitId) const {
    const auto found = std::ranges::find(*this, unitId, &UnitScore::unitId);
    return found == end() ? nullptr : &*found;
}

std::string_view UnitScores::PriceClass(std::string_view unitId) const {
    constexpr std::string_view kClasses[] = {"expensive", "medium", "cheap"};
    const UnitScore* unit = unitId.empty() ? nullptr : Find(unitId);
    // Find points into the list, so subtracting data() gives the index: 0 is "expensive", 2 is
    // "cheap", and a fourth unit, at 3, is "unknown", like an empty or unlisted id.
    return unit && unit - data() < std::ssize(kClasses) ? kClasses[unit - data()] : "unknown";
}

void FromJson(const Json& json, UnitScores& units) {
    for (const Json::Field& unit : json.Fields()) {
        // The first of several fields with one name wins; a later one neither changes the score
        // nor moves the unit.
        if (!units.Find(unit.name)) units.push_back({unit.name, json.Require<float>(unit.name)});
    }
}

namespace RemoteParams {
namespace {

// Unlike Json::Read, a null is no number.
template <class Number>
void ReadNumber(const Json& record, std::string_view name, Number& target) {
    // A missing field leaves the target at its default.
    if (const Json* field = record.Find(name)) field->ReadAs(name, target);
}

// Servers write `true` as often as "true".
void ReadFlagText(const Json& record, std::string_view name, std::optional<std::string>& target) {
    // The flags are stored as text, so a JSON boolean is turned into its written form.
    if (record[name].IsBool()) target = record[name].Dump();
    else record.Read(name, target);
}

class IdCollector {
public:
    void CollectIds(const std::optional<AdFormat>& format) {
        if (!format || !format->Country) return;
        for (const CountryUnits& entry : *format->Country) {
            // A country without a list adds nothing. The list made by value_or is a temporary that
            // the loop keeps alive.
            for (const UnitScore& unit : entry.units.value_or(UnitScores())) {
                // The set only tells whether an id is new; the vector keeps the order. Lists of a,
                // b and then b, c give a, b, c.
                if (seen_.insert(unit.unitId).second) ids.push_back(unit.unitId);
            }
        }
    }

    std::vector<std::string> ids;

private:
    std::set<std::string> seen_;
};

// Exactly 64 units still pass and 65 do not. A value that is no record passes too, and is left to
// the reading that follows.
bool TooManyUnits(const std::string& country, const Json& units) {
    if (!units.IsRecord() || units.Fields().size() <= kMaxUnitsPerCountry) return false;
    RemoteConfig::WaterfallRcLog::Warning("validate", {{"country", country},
                                                       {"units", units.Fields().size()},
                                                       {"limit", kMaxUnitsPerCountry},
                                                       {"reason", "too_many_units"},
                                                       {"note", "country_skipped"}});
    return true;
}

// Returns false so that a check can end in "condition || Refuse(...)", which writes the reason
// only when the condition fails.
bool Refuse(std::string& reason, std::string_view why) {
    reason = why;
    return false;
}

} // namespace

void FromJson(const Json& json, AdFormat& format) {
    // Names are compared in lower case from here on, so a key looked up below must be written in
    // lower case.
    const Json record = json.WithLowerCaseNames();
    // Without this field Country stays unset, while an empty record gives an empty list;
    // HasCountries is false for both.
    if (const Json& countries = record["country"]; !countries.IsNull()) {
        format.Country.emplace();
        for (const auto& [country, units] : countries.Fields()) {
            // A country with too many units gets no entry, so UnitsOf gives null for it, as for
            // one that was not listed.
            if (!TooManyUnits(country, units))
                units.ReadAs(country, format.Country->emplace_back(country).units);
        }
    }
    ReadNumber(record, "time_limit_ms", format.TimeLimitMs);
    ReadNumber(record, "time_period", format.TimePeriod);
    ReadNumber(record, "last_chance_timeout_ms", format.LastChanceTimeoutMs);
    ReadNumber(record, "scan_delay_success_ms", format.ScanDelaySuccessMs);
    ReadNumber(record, "scan_delay_fail_ms", format.ScanDelayFailMs);
}

void FromJson(const Json& json, Formats& formats) {
    const Json record = json.WithLowerCaseNames();
    record.Read("interstitial", formats.Interstitial);
    record.Read("rewarded", formats.Rewarded);
    record.Read("banner", formats.Banner);
}

void FromJson(const Json& json, RemoteConfigData& data) {
    const Json record = json.WithLowerCaseNames();
    record.Read("packageversion", data.PackageVersion);
    ReadFlagText(record, "enabled", data.Enabled);
    ReadFlagText(record, "resetadsonstartsession", data.ResetAdsOnStartSession);
    record.Read("formats", data.Formats);
    ReadNumber(record, "adsmult", data.AdsMult);
    ReadNumber(record, "interstitialcooldownseconds", data.InterstitialCooldownSeconds);
    record.Read("floorpricekey", data.FloorPriceKey);
}

// The match is exact, including case, and the first entry for a country wins. The pointer leads
// into this format and must not outlive it.
const UnitScores* AdFormat::UnitsOf(std::string_view country) const {
    if (!Country) return nullptr;
    const auto entry = std::ranges::find(*Country, country, &CountryUnits::country);
    return entry != Country->end() && entry->units ? &*entry->units : nullptr;
}

namespace {

ConfigPtr Read(const Json& json) {
    auto data = json.As<std::optional<RemoteConfigData>>();
    if (!data) return nullptr;
    // Must come before the record is shared, since ConfigPtr gives access to const data only.
    NormalizeTimeoutAliases(*data);
    return std::make_shared<RemoteConfigData>(std::move(*data));
}

} // namespace

ConfigPtr Parse(std::string_view json) { return Read(Json::Parse(json)); }

Parsed TryParse(std::string_view json, const std::string& where) {
    Json parsed;
    // The text is parsed apart from the reading of the record, so that a malformed text and a
    // record that cannot be read get different failure words.
    try {
        parsed = Json::Parse(json);
    } catch (const JsonError& error) {
        Log::Exception(error, where);
        return {nullptr, "json_exception"};
    }
    // "null" is right when Read gives no record without throwing. It also stays there after a
    // success, so test the record before using the failure.
    Parsed result{nullptr, "null"};
    if (!Guarded(where, [&] { result.record = Read(parsed); })) result.failure = "exception";
    return result;
}

void NormalizeTimeoutAliases(AdFormat& format) {
    // A positive limit is kept; otherwise the first positive alias wins, TimePeriod before
    // LastChanceTimeoutMs. With a limit of 0 and aliases of 0 and 3000 the limit becomes 3000;
    // with 2000 and 3000 it becomes 2000.
    for (const int alias : {format.TimePeriod, format.LastChanceTimeoutMs}) {
        if (format.TimeLimitMs <= 0 && alias > 0) format.TimeLimitMs = alias;
    }
}

void NormalizeTimeoutAliases(RemoteConfigData& data) {
    if (!data.Formats) return;
    for (auto* format : {&data.Formats->Interstitial, &data.Formats->Rewarded, &data.Formats->Banner}) {
        if (*format) NormalizeTimeoutAliases(**format);
    }
}

std::vector<std::string> GetAllAdUnitIds(const RemoteConfigData* data) {
    // One collector serves all three formats, so an id that several formats use is listed once.
    // Without data or formats the list is empty.
    IdCollector collector;
    if (data && data->Formats) {
        collector.CollectIds(data->Formats->Interstitial);
        collector.CollectIds(data->Formats->Rewarded);
        collector.CollectIds(data->Formats->Banner);
    }
    return collector.ids;
}

std::vector<std::string> GetAdUnitIdsForFormat(const std::optional<AdFormat>& format) {
    IdCollector collector;
    collector.CollectIds(format);
    return collector.ids;
}

bool TryValidateFormats(const RemoteConfigData* data, std::string& reason) {
    if (!data) return Refuse(reason, "data_null");
    if (!data->Formats) return Refuse(reason, "formats_null");
    // One format is enough, and its contents are not looked at: a banner without countries passes.
    return data->Formats->Interstitial || data->Formats->Rewarded || data->Formats->Banner ||
           Refuse(reason, "all_formats_null");
}

bool TryValidatePackageVersion(const RemoteConfigData* data, std::string& reason) {
    if (!data) return Refuse(reason, "data_null");
    // Checked first so that a record without a version is told apart from one with another
    // version.
    if (data->PackageVersion.empty()) return Refuse(reason, "package_version_missing");
    return data->PackageVersion == WaterfallPackageVersion::Version ||
           Refuse(reason, "package_version_mismatch");
}

} // namespace RemoteParams
} // namespace JEP::Waterfall
