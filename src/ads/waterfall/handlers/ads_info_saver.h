#pragma once

#include "ads/waterfall/ad_type.h"

namespace JEP::Waterfall::Handlers {

// Keeps the best ad ever seen of each format in the preferences.
class AdsInfoSaver {
public:
    struct AdsSavedInfo {
        std::string AdUnitId;
        float LoadTime = 0; // ms
        double Ecpm = 0;
    };

    // A record that cannot be read counts as none.
    static std::optional<AdsSavedInfo> LoadAdsSavedInfo(AdType adType);
    // Only if it beats the one that is there.
    static void SaveAdsSavedInfo(const AdsSavedInfo& record, AdType adType);
};

} // namespace JEP::Waterfall::Handlers
