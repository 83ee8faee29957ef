#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace JEP::Waterfall {

// What about the device decides which ad units are used.
struct DeviceContextCollector {
    struct DeviceContext {
        std::string CountryIso2;
    };

    static DeviceContext Collect() { return {GetCountryIso2()}; }

    // In upper case, and never empty.
    static std::string GetCountryIso2() {
        if (!Device::Profile().country.empty()) return ToUpper(Device::Profile().country);
        Log::Error("[JEP.Waterfall] can't GetCountryIso2");
        return "US";
    }
};

struct ScoringCalculator {
    static std::string GetCountryCode() { return DeviceContextCollector::GetCountryIso2(); }
};

} // namespace JEP::Waterfall
