#pragma once

#include "ads/waterfall/ad_type.h"

namespace JEP::Waterfall::Handlers {

// The analytics events of a waterfall's run. They go straight to the service, and each also to the log.
class WaterfallAnalyticsHelper {
public:
    // One attempt to load a unit.
    struct Attempt {
        AdType format;
        std::string_view countryCode;
        const UnitScores& unitScores;
        std::string_view unitId;
        double price = -1; // of the ad that it brought
        int waterfallMs = 0, unitMs = 0;
        int consecutiveTimeouts = 0;
        float targetFloor = 0;
    };

    static void LogCustomWaterfallResult(const Attempt& attempt, bool success);
    static void LogCustomWaterfallWinnerUpdate(const Attempt& attempt);

    // How many results a format has had in this run of the application.
    static int GetNextAdCount(AdType format);
    static int GetCurrentAdCount(AdType format);
    static std::string GetFormatString(AdType format);
    static std::string BuildCountryFloorString(std::string_view countryCode, std::string_view unitId,
                                               const UnitScores& unitScores);
    static std::string BuildUnitShortName(std::string_view unitId, const UnitScores& unitScores) {
        return std::string(unitScores.PriceClass(unitId));
    }
};

} // namespace JEP::Waterfall::Handlers
