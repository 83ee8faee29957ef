/*
 * Describes the configuration in the log, mostly as lines of a stage and key=value fields. Build
 * forms such a line, while the summary and the dump gather the fields from a record.
 * LogConfig::Show picks the form of the dump: in development builds the whole configuration as one
 * block of text, otherwise a few lines with sample units for "default" and the device's country. A
 * null record is accepted by LogSummary and Show, which log a warning for it.
 */
#include "ads/waterfall/config/waterfall_rc_log.h"

#include "ads/waterfall/ad_type.h"
#include "ads/waterfall/config/device_context_collector.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace JEP::Waterfall::RemoteConfig {

using RemoteParams::AdFormat;
using RemoteParams::RemoteConfigData;

bool WaterfallRcLog::IsVerbose() { return Device::Profile().developmentBuild; }

std::string WaterfallRcLog::Build(std::string_view stage, Fields fields) {
    std::string line = fmt::format("{}{}stage={}", Prefix, FieldSep, stage.empty() ? "(null)" : stage);
    // A field without a value prints as key=(null), one with an empty value as the bare key, and
    // others as key=value. That is why {"Formats", ""} can serve as a heading within a line. A
    // field without a key is dropped.
    for (const auto& [key, value] : fields) {
        if (key.empty()) continue;
        line.append(FieldSep).append(key);
        if (!value) line += "=(null)";
        else if (!value->empty()) line += '=' + (NeedsQuotes(*value) ? Quote(*value) : *value);
    }
    return line;
}

std::string WaterfallRcLog::Quote(std::string_view text) {
    // Backslashes are doubled first; in the other order, the backslash put before a quote would be
    // doubled as well. The text a"b comes out as "a\"b" with its outer quotes.
    return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string WaterfallRcLog::MakePreview(std::string_view json, std::size_t maxLen) {
    // Cut before the line breaks are replaced, so that comparing the sizes tells whether anything
    // was left out. Each break character becomes a space to keep the entry on one line, so a
    // "\r\n" gives two.
    const std::string_view start = FirstCharacters(json, maxLen);
    return ReplaceAll(ReplaceAll(start, "\r", " "), "\n", " ") + (start.size() < json.size() ? "..." : "");
}

std::string WaterfallRcLog::FormatStatus(const std::optional<AdFormat>& format) {
    if (!format) return "NULL";
    // Units are counted by distinct id: two countries with a, b and b, c give countries=2 and
    // units=3.
    return fmt::format("OK(countries={},units={})", format->Country ? format->Country->size() : 0,
                       RemoteParams::GetAdUnitIdsForFormat(format).size());
}

void WaterfallRcLog::LogSummary(std::string_view source, const RemoteConfigData* record) {
    if (!record) return Warning("summary", {{"source", source}, {"result", "null"}});
    Info("summary", {{"source", source},
                     {"PackageVersion", OrEmpty(record->PackageVersion)},
                     {"expected", WaterfallPackageVersion::Version},
                     {"Enabled", record->Enabled},
                     {"AdsMult", record->AdsMult},
                     {"FloorPriceKey", OrEmpty(record->FloorPriceKey)},
                     {"Cooldown", record->InterstitialCooldownSeconds}});
    // Comes on top of the summary line, as a warning, so that it also stands out where the empty
    // key would be overlooked.
    if (record->FloorPriceKey.empty()) {
        Warning("summary",
                {{"source", source}, {"note", "FloorPriceKey_empty"}, {"detail", "floors_will_not_apply"}});
    }

    const auto status = [&](const FormatTraits& format) {
        return Field(format.name, FormatStatus(format.In(*record)));
    };
    Info("summary", {{"Formats", ""}, status(kInterstitial), status(kRewarded), status(kBanner)});

    const auto limit = [&](const FormatTraits& format) {
        // An absent format counts as 0, so in this line it looks like one without a limit; the
        // line before tells them apart.
        return format.In(*record) ? format.In(*record)->TimeLimitMs : 0;
    };
    // One positive limit is enough: 0, 5000 and 0 still give the note "ok".
    const bool anyLimit = std::max({limit(kInterstitial), limit(kRewarded), limit(kBanner)}) > 0;
    Info("summary", {{"TimeLimitMs", ""},
                     {"I", limit(kInterstitial)},
                     {"R", limit(kRewarded)},
                     {"B", limit(kBanner)},
                     {"note", anyLimit ? "ok" : "missing_time_limit_ms"}});
}

// Only the full dump depends on the build; a null record is reported in either.
void LogConfig::Show(const RemoteConfigData* record) {
    if (!record) WaterfallRcLog::Warning("dump", {{"result", "null"}});
    else if (WaterfallRcLog::IsVerbose()) ShowFull(*record);
    else ShowSample(*record);
}

void LogConfig::ShowFull(const RemoteConfigData& record) {
    WaterfallRcLog::Verbose("dump", {{"mode", "verbose"}});
    // When the formats are missing, this line stands in for all three sections and the loop adds
    // nothing.
    std::string formats = record.Formats ? "" : "Formats: NULL\n";
    for (const FormatTraits& format : kFormats) {
        if (record.Formats) formats += LogFormat(format.name, format.In(record));
    }
    // Argument 0 is an empty string that is padded with "═" to the given width, which draws the
    // rules: two of 12 around the title and one of 40 at the end.
    Log::Info(
        "{0:═^12} REMOTE CONFIG {0:═^12}\nEnabled: {1}\nResetAdsOnStartSession: {2}\nAdsMult: "
        "{3}\nFloorPriceKey: {4}\n"
        "InterstitialCooldownSeconds: {5}\n\n{6}{0:═^40}",
        "", record.Enabled.value_or(""), record.ResetAdsOnStartSession.value_or(""), record.AdsMult,
        record.FloorPriceKey, record.InterstitialCooldownSeconds, formats);
}

std::string LogConfig::LogFormat(std::string_view name, const std::optional<AdFormat>& format) {
    std::string text = fmt::format("--- {} ---\n", ToUpper(name));
    if (!format) return text + "NULL\n\n";
    text += fmt::format("Time Limit (ms): {}\nScan Delay Success (ms): {}\nScan Delay Fail (ms): {}\n",
                        format->TimeLimitMs, format->ScanDelaySuccessMs, format->ScanDelayFailMs);
    if (!format->HasCountries()) return text + "Country map is empty or null\n\n";
    for (const auto& [country, units] : *format->Country) {
        // A country whose list is unset shows "(null)", while one with an empty list shows just
        // its name. In both cases the loop below prints nothing.
        text += fmt::format("  [{}]\n{}", country, units ? "" : "     (null)\n");
        for (const auto& [unitId, score] : units.value_or(UnitScores()))
            text += fmt::format("     {} => {}\n", unitId, score);
    }
    return text + '\n';
}

void LogConfig::ShowSample(const RemoteConfigData& record) {
    using Rc = WaterfallRcLog;
    const std::string country = DeviceContextCollector::Collect().CountryIso2;
    const auto status = [&](const FormatTraits& format) {
        return Rc::Field(format.name, Rc::FormatStatus(format.In(record)));
    };
    Rc::Info("dump", {{"mode", "normal"},
                      {"Enabled", record.Enabled},
                      {"AdsMult", record.AdsMult},
                      {"FloorPriceKey", Rc::OrEmpty(record.FloorPriceKey)},
                      status(kInterstitial),
                      status(kRewarded),
                      status(kBanner),
                      {"deviceCountry", Rc::OrEmpty(country)}});
    for (const FormatTraits& format : kFormats) {
        // The status line above has already shown this format as NULL.
        if (!format.In(record)) continue;
        AppendCountrySample(*format.In(record), format.name, "default");
        // Avoids the same sample twice. Case is ignored because the device's country comes in
        // upper case.
        if (!EqualsIgnoreCase(country, "default"))
            AppendCountrySample(*format.In(record), format.name, country);
    }
}

void LogConfig::AppendCountrySample(const AdFormat& format, std::string_view name, std::string_view country) {
    // A country without a list gets no line at all, so a device country that is absent from the
    // dump has no units of its own in that format.
    if (const UnitScores* units = format.UnitsOf(country)) {
        WaterfallRcLog::Info("dump", {{"format", name},
                                      {"country", country},
                                      {"units", units->size()},
                                      {"sample", FormatUnitSample(*units)}});
    }
}

std::string LogConfig::FormatUnitSample(const UnitScores& units) {
    constexpr std::size_t kShown = 3;
    std::vector<std::string> shown;
    for (const auto& [unitId, score] : units) shown.push_back(fmt::format("{}:{}", unitId, score));
    // All units are formatted first, so the size shows whether some are left out. Four units give
    // "a:2.5;b:1.5;c:0.5;...", while exactly three are shown without the dots.
    if (shown.size() > kShown) {
        shown.resize(kShown);
        shown.emplace_back("...");
    }
    return Join(shown, ";");
}

} // namespace JEP::Waterfall::RemoteConfig
