/*
 * Builds the parameters of an event from one attempt, writes them to the log and sends them to the
 * analytics service. Results and winner updates share Describe and Send but differ in the ad
 * count: a result advances the count of its format, an update repeats it. The counts are global,
 * so they run on from one waterfall to the next.
 */
#include "ads/waterfall/handlers/waterfall_analytics_helper.h"

#include "outside/analytics/analytics_service.h"
#include "outside/service.h"

namespace JEP::Waterfall::Handlers {
namespace {

using Helper = WaterfallAnalyticsHelper;

struct ResultCounts : std::array<int, 4> {};

// The at call throws for a format whose value is not below 4.
int& CountOf(AdType format) { return Global<ResultCounts>().at(static_cast<std::size_t>(format)); }

AnalyticsService::Parameters Describe(const Helper::Attempt& attempt, int adCount, std::string result) {
    return {{"network", "applovin"},
            {"format", Helper::GetFormatString(attempt.format)},
            {"ad_count", adCount},
            {"country_floor",
             Helper::BuildCountryFloorString(attempt.countryCode, attempt.unitId, attempt.unitScores)},
            {"unit_name", std::string(attempt.unitId)},
            {"unit_short_name", Helper::BuildUnitShortName(attempt.unitId, attempt.unitScores)},
            {"ad_price", attempt.price},
            {"target_ecpm", double(attempt.targetFloor)},
            {"unit_time", attempt.unitMs},
            {"waterfall_time", attempt.waterfallMs},
            {"consecutive_timeouts", attempt.consecutiveTimeouts},
            {"result", std::move(result)}};
}

void Send(std::string_view event, const AnalyticsService::Parameters& parameters) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : parameters) {
        fields.push_back(
            std::visit([&](const auto& held) { return fmt::format("{}={}", name, held); }, value));
    }
    Log::Info("[WaterfallAnalytics] {} | {}", event, Join(fields, ", "));
    Service<AnalyticsService>().Send(event, parameters);
}

} // namespace

void Helper::LogCustomWaterfallResult(const Attempt& attempt, bool success) {
    // A failure advances the count as well: two failures and a success carry 1, 2 and 3, and an
    // update after them carries 3.
    Send("custom_waterfall_result",
         Describe(attempt, GetNextAdCount(attempt.format), success ? "success" : "fail"));
}

void Helper::LogCustomWaterfallWinnerUpdate(const Attempt& attempt) {
    auto parameters = Describe(attempt, GetCurrentAdCount(attempt.format), "update");
    // Describe serves both events, so the two fields that an update goes without are taken out
    // here.
    std::erase_if(parameters, [](const auto& each) {
        return each.name == "unit_short_name" || each.name == "consecutive_timeouts";
    });
    Send("custom_waterfall_winner_update", parameters);
}

// None gets 0 and touches no counter, which keeps it from being used as an index.
int Helper::GetNextAdCount(AdType format) { return format == AdType::None ? 0 : ++CountOf(format); }
int Helper::GetCurrentAdCount(AdType format) { return CountOf(format); }
std::string Helper::GetFormatString(AdType format) { return ToLower(NameOf(format)); }

std::string Helper::BuildCountryFloorString(std::string_view countryCode, std::string_view unitId,
                                            const UnitScores& unitScores) {
    if (countryCode.empty() || unitId.empty()) return {};
    const UnitScore* unit = unitScores.Find(unitId);
    // A unit with a score of 2.5 gives US_2.5 for the country us, and one that is not in the list
    // gives US_0.
    return fmt::format("{}_{}", ToUpper(countryCode), unit ? unit->score : 0);
}

} // namespace JEP::Waterfall::Handlers
