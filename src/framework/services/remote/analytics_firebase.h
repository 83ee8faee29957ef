#pragma once

#include "framework/core/analytics/analytics_manager.h"
#include "outside/analytics/analytics_service.h"

namespace ZEB::FirebaseServices {

// Sends what the analytics router gets to the outside service. Screens become the service's own screen views,
// which a remote value can thin out to one run of the game in so many.
class AnalyticsFirebase {
public:
    static constexpr std::size_t param_value_length_limit = 100;
    static constexpr std::size_t event_param_name_limit = 40;

    // A start-up step. It also starts the fetch of the remote values.
    static void Subscribe();
    static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
    static AnalyticsService::Parameter GetParameter(std::string key, const AnalyticsManager::Value& value);

    // Draws whether screen views are sent from now on.
    static void RefreshCollectScreenViewEvent();
    static void ReduceScreenViewEventsByFactor(int factor);
};

} // namespace ZEB::FirebaseServices
