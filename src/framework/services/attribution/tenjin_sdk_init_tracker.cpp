/*
 * Builds analytics events about the attribution start and sends them at once. TrackInitStart keeps
 * the launch clock in a global InitStart, and stage events measure their age from it, so it has to
 * be called first. Stage and error reports gather named fields and pass them to Send, which turns
 * them into service parameters.
 */
#include "framework/services/attribution/tenjin_sdk_init_tracker.h"

#include "engine/device/device.h"
#include "framework/services/attribution/tenjin_provider.h"
#include "framework/services/remote/analytics_firebase.h"
#include "outside/service.h"

namespace {

// Empty until TrackInitStart runs, which lets SinceInit tell a missing start from one at time
// zero.
struct InitStart {
    std::optional<double> time;
};

void Send(std::string_view event, const ZEB::AnalyticsManager::Fields& fields) {
    AnalyticsService::Parameters parameters;
    for (const auto& [key, value] : fields)
        parameters.push_back(ZEB::FirebaseServices::AnalyticsFirebase::GetParameter(key, value));
    Service<AnalyticsService>().Send(event, parameters);
}

std::string PlatformName() {
    // Indexed by the platform enum's value without a range check, so the order must match that
    // enum and a new platform needs a name here.
    constexpr const char* kNames[] = {"Android", "iOS", "Desktop"};
    return kNames[static_cast<int>(Device::Profile().platform)];
}

std::string SessionId() { return std::to_string(Service<AnalyticsService>().SessionId()); }

float SinceInit() {
    // Only the difference is narrowed to float: started at 2.5 and asked at 4.0, it gives 1.5.
    // Without a start it warns and gives 0, and the event still goes out.
    if (const auto start = Global<InitStart>().time) return static_cast<float>(Time::SinceLaunch() - *start);
    Log::Warning("[TenjinSdkInitTracker] TrackInitStart must be called before TrackInitTimeout");
    return 0;
}

} // namespace

void TenjinSdkInitTracker::TrackInitStart() {
    // Set before the event is built, because that event already calls SinceInit.
    Global<InitStart>().time = Time::SinceLaunch();
    TrackCustomStage("init", "start", "Ok");
}

void TenjinSdkInitTracker::TrackCustomStage(const std::string& stage, const std::string& status,
                                            const std::string& message) {
    Send(InitEventName, {{"sdk_version", TenjinProvider::Version},
                         {"stage_name", stage},
                         {"stage_status", status},
                         {"since_init_time", SinceInit()},
                         {"since_startup_time", static_cast<float>(Time::SinceLaunch())},
                         {"platform", PlatformName()},
                         {"network_status", Device::Online() ? "online" : "offline"},
                         {"session_id", SessionId()},
                         {"message", message}});
    Log::Info("[Tenjin] :: Sended init event, event name {}", InitEventName);
}

// Carries no times and so does not call SinceInit: an error can be reported before TrackInitStart
// without a warning.
void TenjinSdkInitTracker::TrackError(const std::string& stage, const std::string& status,
                                      const std::string& message) {
    Send(ErrorEventName, {{"sdk_version", TenjinProvider::Version},
                          {"stage_name", stage},
                          {"stage_status", status},
                          {"platform", PlatformName()},
                          {"session_id", SessionId()},
                          {"message", message}});
}
