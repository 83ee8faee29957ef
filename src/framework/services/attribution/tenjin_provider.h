#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "outside/attribution/attribution_service.h"

// The contents of assets/TenjinSettings.json.
struct TenjinSettings {
    std::string androidKey, iOSKey;
    bool limitUserTracking = false;     // Consent is the dialog's to give, and no events of our own are sent.
    bool isApplovinIrldEnabled = false; // The service follows the revenue of mediated ads.
    bool sendAttributionInfo = false;
    AttributionService::Store appStoreType = AttributionService::Store::Main;
};

// Starts the attribution service, asks it once where this install came from, and reports the answer.
class TenjinProvider {
public:
    static constexpr const char* Version = "1.2.6 (1.16.5)";
    static constexpr std::string_view OrganicKey = "OrganicUser";

    // Throws when there are none.
    static const TenjinSettings& Settings();
    static const std::string& GetCurrentPlatformKey() { return Settings().androidKey; }

    // A failure is logged and reported, and the game goes on without attribution.
    static void InitTenjin();
    // One of these is raised, once.
    static Event<>& OnInitialized();
    static Event<>& OnInitializedFailed();

    static Event<const AttributionService::Answer&>& OnAttributionInfoRecieved();
    static bool IsAttributionInfoRecieved();
    // Also while that is not known.
    static bool IsOrganicUser();

    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, int values);
    static std::string GetAnalyticsInstallationId();
    static std::string GetCustomerUserId();
    static void SetCustomerUserId(const std::string& userId);
    static void ConnectWithCustomerUserId(const std::string& userId);
    static RoutineHandle StartRoutine(Routine routine);

    // The service, for this app's key.
    static AttributionService& TenjinConnect();

private:
    static void Start();
    static void CheckAdvertisingId();
    static void SendAttributionInfo();
    static void Receive(AttributionService::Answer data);
};
