/*
 * Stores one JSON record per ad format in the preferences and replaces it when a new ad pays more,
 * which SaveAdsSavedInfo learns by loading the old record first.
 */
#include "ads/waterfall/handlers/ads_info_saver.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace JEP::Waterfall::Handlers {
namespace {

std::string KeyOf(AdType adType) { return fmt::format("AdsSavedInfo{}", NameOf(adType)); }

} // namespace

std::optional<AdsInfoSaver::AdsSavedInfo> AdsInfoSaver::LoadAdsSavedInfo(AdType adType) {
    const std::string text = Prefs::GetString(KeyOf(adType), "");
    // With nothing saved yet the empty default comes back, and the call ends here without a
    // warning.
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::Parse(text);
        AdsSavedInfo record;
        json.Read("AdUnitId", record.AdUnitId);
        json.Read("LoadTime", record.LoadTime);
        json.Read("Ecpm", record.Ecpm);
        return record;
    } catch (const JsonError&) {
        Log::Warning("[JEP.Waterfall] saved infoJson null, using defaults");
        return std::nullopt;
    }
}

void AdsInfoSaver::SaveAdsSavedInfo(const AdsSavedInfo& record, AdType adType) {
    // A tie keeps the old record: with 2.5 saved, 2.5 changes nothing and 2.6 is written. An
    // unreadable record loads as none and is overwritten.
    if (const auto best = LoadAdsSavedInfo(adType); best && best->Ecpm >= record.Ecpm) return;
    const Json json =
        Json::Record{{"AdUnitId", record.AdUnitId}, {"LoadTime", record.LoadTime}, {"Ecpm", record.Ecpm}};
    Prefs::SetString(KeyOf(adType), json.Dump());
}

} // namespace JEP::Waterfall::Handlers
