/*
 * Plays the attribution service locally. Calls that report something end in Note, which appends a
 * named record to the journal. Revenue also gets there through the mediation's events, once
 * FollowMediationRevenue has subscribed. Questions about the install are answered from the
 * settings, which are looked up at each use.
 */
#include "outside/attribution/local_attribution.h"

#include "engine/core/scheduler.h"
#include "engine/device/device.h"
#include "engine/net/digest.h"
#include "engine/scene/application.h"
#include "outside/service.h"

namespace {

struct AttributionSettings {
    std::string network;
    std::optional<std::string> advertisingId;
    float delay = 0; // seconds
};

void FromJson(const Json& json, AttributionSettings& settings) {
    json.Read("network", settings.network);
    json.Read("advertisingId", settings.advertisingId);
    json.Read("delay", settings.delay);
}

AttributionSettings Settings() { return ServiceSettings<AttributionSettings>("attribution"); }

} // namespace

LocalAttribution::LocalAttribution() : journal_(JournalIn(Application::DataDir())) {}

// Stores the answer as well as returning it, so a later Connect records the same choice.
bool LocalAttribution::FollowConsent() { return optedIn_ = Service<Mediation>().Consent().given; }
std::optional<std::string> LocalAttribution::AdvertisingId() { return Settings().advertisingId; }
// The same data folder path gives the same identifier on every run; another path gives another
// one.
std::string LocalAttribution::InstallationId() const { return Md5Digest(Application::DataDir().string()); }

void LocalAttribution::Connect() {
    // The store is written as its number, so reordering the enum would change what the records
    // mean.
    Note("connect", Json::Record{{"store", static_cast<int>(store_)}, {"opted_in", optedIn_}});
}

void LocalAttribution::FollowMediationRevenue() {
    for (const AdKind kind : kAdKinds)
        Service<Mediation>().Events(kind).revenuePaid += {this, &LocalAttribution::NoteRevenue};
}

void LocalAttribution::NoteRevenue(const std::string& unitId, const AdPtr& ad) {
    if (ad)
        Note("impression",
             Json::Record{{"ad_unit_id", unitId}, {"format", ad->format}, {"revenue", ad->revenue}});
}

void LocalAttribution::ReportImpression(ImpressionForm form, const std::string& json) {
    Note(form == ImpressionForm::Mediation ? "impression" : "generic_impression", Json::Parse(json));
}

void LocalAttribution::SendEvent(const std::string& name, const std::string& value) {
    Note(name, Json::Record{{"value", value}});
}

void LocalAttribution::RequestAttribution(Callback<void(Answer)> answer) {
    Global<Scheduler>().Start(Reply(std::move(answer)), this);
}

Routine LocalAttribution::Reply(Callback<void(Answer)> answer) {
    const AttributionSettings settings = Settings();
    // The settings are taken before the wait, but whether the device is online is asked after it,
    // so a connection lost meanwhile yields the empty answer.
    co_await UnscaledSeconds(settings.delay);
    if (!Device::Online() || settings.network.empty()) answer({});
    else answer({{"ad_network", settings.network}, {"advertising_id", settings.advertisingId.value_or("")}});
}

void LocalAttribution::Note(std::string_view name, Json parameters) {
    journal_.Append(Json::Record{{"name", name}, {"parameters", std::move(parameters)}});
}
