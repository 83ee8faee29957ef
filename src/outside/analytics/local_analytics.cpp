/*
 * Stands in for an analytics service by answering from local settings and appending each event to
 * a journal.
 */
#include "outside/analytics/local_analytics.h"

#include "engine/scene/application.h"
#include "outside/service.h"

namespace {

struct AnalyticsSettings {
    std::string dependencies;
};

void FromJson(const Json& json, AnalyticsSettings& settings) {
    settings.dependencies = json.Require<std::string>("dependencies");
}

} // namespace

LocalAnalytics::LocalAnalytics()
    : journal_(JournalIn(Application::DataDir())), sessionId_(Time::Utc().time_since_epoch().count()) {}

Completion<std::string> LocalAnalytics::CheckDependencies() {
    Completion<std::string> status;
    // Completed before it is returned, so the caller gets an answer that is already there.
    status.Complete(ServiceSettings<AnalyticsSettings>("analytics").dependencies);
    return status;
}

void LocalAnalytics::Send(std::string_view event, const Parameters& parameters) {
    Json::Record fields;
    for (const auto& [name, value] : parameters) {
        // The generic lambda builds the Json from the type held, so numbers are not turned into
        // text.
        fields.push_back({name, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    journal_.Append(Json::Record{{"name", event}, {"parameters", std::move(fields)}});
}
