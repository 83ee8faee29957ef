/*
 * Forwards routed events to the analytics service, with screen messages turned into screen views.
 * Whether those are sent is drawn by lot and kept in one global state, which Log reads for each
 * screen event. Subscribe draws once from what is known at start-up and again when the remote
 * values are in.
 */
#include "framework/services/remote/analytics_firebase.h"

#include "framework/services/remote/remote_config.h"
#include "outside/service.h"

namespace ZEB::FirebaseServices {
namespace {

// Retyped with a Latin C it would be another key, and the lookup would not find this value.
constexpr std::string_view kSamplingKey = "\u0421uttingScreenViewEvent"; // It begins with a Cyrillic letter.

struct ScreenViewSampling {
    int reduceFactor = 1;
    bool collect = true;
};

// What a field reads as where the service wants a text.
std::string TextOf(const AnalyticsManager::Value& value) {
    // Tested before the general case because fmt would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit(
        [](const auto& held) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) return held;
            else return fmt::format("{}", held);
        },
        value);
}

// The screen's name goes as the text it is; the other fields as any event's.
void SendScreenView(const AnalyticsManager::Fields& fields) {
    const auto name = std::ranges::find(fields, AnalyticsManager::default_field_name,
                                        &AnalyticsManager::Fields::value_type::first);
    if (name == fields.end()) throw std::out_of_range("A screen view needs the field \"message\".");
    AnalyticsService::Parameters parameters{{"screen_class", "game.scene"},
                                            {"screen_name", TextOf(name->second)}};
    // Only the field found above is left out; a second one of the same name goes along as a
    // parameter. Unlike these, the screen's name is neither trimmed nor cut.
    for (auto field = fields.begin(); field != fields.end(); ++field)
        if (field != name) parameters.push_back(AnalyticsFirebase::GetParameter(field->first, field->second));
    Service<AnalyticsService>().Send("screen_view", parameters);
}

} // namespace

void AnalyticsFirebase::Subscribe() {
    ::Log::Info("Initialize ZEB Firebase Services");
    AnalyticsManager::OnLogEvent() += &Log;
    RefreshCollectScreenViewEvent();
    RemoteConfig::Update(&RefreshCollectScreenViewEvent);
}

void AnalyticsFirebase::RefreshCollectScreenViewEvent() {
    auto& sampling = Global<ScreenViewSampling>();
    // The local factor is just the default: a readable remote number wins over it, even after
    // ReduceScreenViewEventsByFactor.
    const int oneIn = RemoteConfig::GetInt(kSamplingKey, sampling.reduceFactor);
    // A factor of 1 or less collects without a draw. The result holds until the next refresh, so
    // between two draws either all screen views pass or none.
    sampling.collect = oneIn <= 1 || Random().Int(0, oneIn) == 0;
}

void AnalyticsFirebase::ReduceScreenViewEventsByFactor(int factor) {
    Global<ScreenViewSampling>().reduceFactor = factor;
    RefreshCollectScreenViewEvent();
}

void AnalyticsFirebase::Log(const std::string& event, const AnalyticsManager::Fields& fields) {
    Guarded("the sending of an analytics event", [&] {
        // A screen event without fields has no name to show, so it goes out as an ordinary event
        // and skips the sampling.
        if (fields.empty() || event != NameOf(AnalyticsEvents::LogScreen)) {
            AnalyticsService::Parameters parameters;
            for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
            Service<AnalyticsService>().Send(FirstCharacters(event, event_param_name_limit), parameters);
        } else if (Global<ScreenViewSampling>().collect) {
            SendScreenView(fields);
        }
    });
}

AnalyticsService::Parameter AnalyticsFirebase::GetParameter(std::string key,
                                                            const AnalyticsManager::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return {std::move(key), *whole};
    if (const float* real = std::get_if<float>(&value)) return {std::move(key), double(*real)};
    // Trimmed before the cut, so that leading blanks do not use up the 100 characters. A bool
    // arrives here too and is sent as "True" or "False".
    return {std::move(key), std::string(FirstCharacters(Trim(TextOf(value)), param_value_length_limit))};
}

} // namespace ZEB::FirebaseServices
