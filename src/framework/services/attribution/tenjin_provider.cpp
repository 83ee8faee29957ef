/*
 * Starts the attribution service, passes events on to it and reports its answer about where the
 * player came from. InitTenjin runs Start, which sets store and consent, connects, announces
 * success and then may ask for the attribution. The answer arrives in Receive, which stores the
 * organic flag, logs to analytics and calls the subscribers. Settings, events and counters live in
 * one shared ProviderState, while the preferences remember across launches that an answer has
 * come. A component kept across scenes reconnects after a pause and hosts routines.
 */
#include "framework/services/attribution/tenjin_provider.h"

#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/scene/instance.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/services/attribution/tenjin_sdk_init_tracker.h"
#include "outside/service.h"

void FromJson(const Json& json, AttributionService::Store& store) {
    store = json.AsChoice<AttributionService::Store>({"unspecified", "main", "alternative", "other"});
}

void FromJson(const Json& json, TenjinSettings& settings) {
    json.Read("androidKey", settings.androidKey);
    json.Read("iOSKey", settings.iOSKey);
    json.Read("limitUserTracking", settings.limitUserTracking);
    json.Read("isApplovinIrldEnabled", settings.isApplovinIrldEnabled);
    json.Read("sendAttributionInfo", settings.sendAttributionInfo);
    json.Read("appStoreType", settings.appStoreType);
}

namespace {

using Tracker = TenjinSdkInitTracker;

// Written at the end of Receive after an answer with data, and checked before asking again.
constexpr std::string_view kFirstOpenKey = "TenjinFirstOpenComplete";

// `settings` is empty until the first successful load. `infoReceived` covers this run alone,
// unlike the stored key, and `attempt` counts empty answers since the last one with data.
struct ProviderState {
    std::optional<TenjinSettings> settings;
    Event<> initialized, failed;
    Event<const AttributionService::Answer&> received;
    bool infoReceived = false;
    int attempt = 0;
};

ProviderState& State() { return Global<ProviderState>(); }

// Connects again whenever the application comes back from the background.
class TenjinCallbackObject final : public Component {
public:
    // Creates the object when there is none, so callers needn't care whether InitTenjin has run.
    static TenjinCallbackObject& Ensure() {
        Ref<TenjinCallbackObject>& behaviour = InstanceOf<TenjinCallbackObject>();
        if (!behaviour) behaviour = Object::Create("TenjinCallbackObject")->Add<TenjinCallbackObject>();
        return *behaviour;
    }

private:
    void OnInit() override { object->KeepAcrossScenes(); }
    void OnApplicationPause(bool paused) override {
        // Tests the stored settings instead of calling Settings(), which would load the file and
        // throw if it is missing. A resume before the settings are loaded does nothing.
        if (!paused && State().settings) TenjinProvider::TenjinConnect().Connect();
    }
};

} // namespace

// Loads on first use and keeps the result, so later calls don't read the file again. A failed load
// is not remembered: it throws, and the next call tries once more.
const TenjinSettings& TenjinProvider::Settings() {
    if (!State().settings && !Assets::TryLoad("TenjinSettings.json", State().settings)) {
        throw std::runtime_error(
            "Tenjin settings not found. To create settings select: Assets/Tenjin/Tenjin Settings in editor "
            "menu");
    }
    return State().settings.value();
}

// Sets the key on each call, so no caller can use the service without it. Despite the name it
// opens no connection; that takes Connect on the result.
AttributionService& TenjinProvider::TenjinConnect() {
    auto& service = Service<AttributionService>();
    service.UseAppKey(GetCurrentPlatformKey());
    return service;
}

void TenjinProvider::InitTenjin() {
    try {
        Start();
    } catch (const std::exception& error) {
        Log::Error("[Tenjin] :: Initialization error: {}", error.what());
        Tracker::TrackInitFail(error.what());
        // The handlers are taken out of the state before they are called. Each therefore runs once
        // at most, and one added meanwhile waits in the new, empty event.
        std::exchange(State().failed, {})();
    }
}

// The order counts: store and consent are settled before Connect, so that the first connection
// already goes by them. An exception leaves the remaining steps undone and is handled in
// InitTenjin.
void TenjinProvider::Start() {
    Tracker::TrackInitStart();
    Log::Info("[Tenjin] :: Start of initialize. Time: {:.2f}", Time::SinceLaunch());
    TenjinCallbackObject::Ensure();
    AttributionService& service = TenjinConnect();
    service.SetStore(Settings().appStoreType);

    // Limited tracking follows the player's consent and skips both the opt-in and the check of the
    // advertising id.
    if (Settings().limitUserTracking) {
        Log::Info("[Tenjin] :: Consent status {}.", service.FollowConsent() ? "True" : "False");
    } else {
        service.OptIn();
        Log::Info("[Tenjin] :: Set OptIn.");
        if (Device::Profile().platform == Platform::Android) CheckAdvertisingId();
    }
    service.Connect();
    // Subscribers run before revenue tracking and the attribution request begin. As with `failed`,
    // their list is emptied first.
    std::exchange(State().initialized, {})();
    if (Settings().isApplovinIrldEnabled) service.FollowMediationRevenue();

    Tracker::TrackInitComplete();
    Log::Info("[Tenjin] :: Initialized. Time: {:.2f}", Time::SinceLaunch());
    if (Settings().sendAttributionInfo) SendAttributionInfo();
}

// Purely diagnostic: it logs and tracks what it finds. It catches its own exceptions, since one
// that escaped would make Start fail.
void TenjinProvider::CheckAdvertisingId() {
    try {
        const std::optional<std::string> id = TenjinConnect().AdvertisingId();
        if (!id) {
            Log::Error("[Tenjin] :: LogGAIDAndroidMainThread() :: adInfo is null");
            Tracker::TrackError("GAID", "null", "adInfo is null");
        } else if (id->find_first_not_of("0-") == id->npos) {
            // Reached when the id has no character other than zeros and dashes.
            Log::Warning("[Tenjin] :: [GAID] :: GAID is empty or reset by user!");
        }
    } catch (const std::exception& error) {
        Log::Error("[Tenjin] :: LogGAIDAndroidMainThread() :: Error: {}", error.what());
        Tracker::TrackError("GAID", "error", error.what());
    }
}

void TenjinProvider::SendAttributionInfo() {
    // Once an answer with data has been handled, later launches don't ask again. After an empty
    // answer or an error the key is still unset, so the next start asks anew.
    if (Prefs::Has(kFirstOpenKey)) return;
    Tracker::TrackCustomStage("attributionInfo", "start", "Ok");
    Log::Info("[Tenjin] :: Start sending request to attribution info...");
    try {
        TenjinConnect().RequestAttribution(&Receive);
    } catch (const std::exception& error) {
        // Caught here because initialization has already been reported as complete; InitTenjin
        // would report it as failed.
        Tracker::TrackCustomStage("attributionInfo", "fail", error.what());
        Log::Info("[Tenjin] :: Problem with connection!");
    }
}

void TenjinProvider::Receive(AttributionService::Answer data) {
    if (data.empty()) {
        // The increment happens inside this log call, and the tracker line below reads the new
        // count: the first empty answer is tracked as "attempt_1".
        Log::Info("[Tenjin] :: Attribution info is null or empty. Attempt: {}", ++State().attempt);
        return Tracker::TrackCustomStage("attributionInfo", "attempt_fail",
                                         fmt::format("attempt_{}", State().attempt));
    }
    State().attempt = 0;
    data.erase("advertising_id"); // It names the player, so it goes neither to the log nor to anyone else.
    for (const auto& [key, value] : data)
        Log::Info("[Tenjin] :: Attribution data: key [{}], value [{}]", key, value);

    const auto network = data.find("ad_network");
    // Stores 1 for "organic" and 0 for another network. Without the field the earlier value stays.
    if (network != data.end()) Prefs::SetInt(OrganicKey, network->second == "organic");
    ZEB::AnalyticsManager::Log("TenjinAttributionInfo",
                               ZEB::AnalyticsManager::Fields(data.begin(), data.end()));
    Log::Info("[Tenjin] :: Sending attribution info is complete.");
    Tracker::TrackCustomStage("attributionInfo", "received", "Ok");
    // IsOrganicUser reads the flag written above, so this must come after it.
    if (network != data.end())
        ZEB::AnalyticsManager::Log(IsOrganicUser() ? "OrganicUser" : "NotOrganicUser", network->first,
                                   network->second);

    // Key and flag are set before the subscribers run, so a handler that calls
    // IsAttributionInfoRecieved gets true. This event keeps its subscribers, unlike the two for
    // initialization.
    Prefs::SetInt(kFirstOpenKey, 1);
    State().infoReceived = true;
    State().received(data);
}

// Under limited tracking the event is dropped without a message.
void TenjinProvider::SendEvent(const std::string& eventName) {
    if (!Settings().limitUserTracking) TenjinConnect().SendEvent(eventName);
}

void TenjinProvider::SendEvent(const std::string& eventName, int values) {
    if (!Settings().limitUserTracking) TenjinConnect().SendEvent(eventName, std::to_string(values));
}

// The id goes first, so that the connection is made with it.
void TenjinProvider::ConnectWithCustomerUserId(const std::string& userId) {
    SetCustomerUserId(userId);
    TenjinConnect().Connect();
}

// Bind before InitTenjin: a handler added after the event has fired isn't called for that start.
Event<>& TenjinProvider::OnInitialized() { return State().initialized; }
Event<>& TenjinProvider::OnInitializedFailed() { return State().failed; }
Event<const AttributionService::Answer&>& TenjinProvider::OnAttributionInfoRecieved() {
    return State().received;
}
// False on a later launch that no longer asks, even though the organic flag is still stored.
bool TenjinProvider::IsAttributionInfoRecieved() { return State().infoReceived; }
// Until a network is known, the player counts as organic.
bool TenjinProvider::IsOrganicUser() { return Prefs::GetInt(OrganicKey, 1) == 1; }
std::string TenjinProvider::GetAnalyticsInstallationId() { return TenjinConnect().InstallationId(); }
std::string TenjinProvider::GetCustomerUserId() { return TenjinConnect().CustomerUserId(); }
void TenjinProvider::SetCustomerUserId(const std::string& userId) {
    TenjinConnect().SetCustomerUserId(userId);
}
// The routine belongs to the object kept across scenes, so a scene change doesn't end it.
RoutineHandle TenjinProvider::StartRoutine(Routine routine) {
    return TenjinCallbackObject::Ensure().StartRoutine(std::move(routine));
}
