#include "framework/services/remote/analytics_firebase.h"

#include "framework/services/remote/remote_config.h"
#include "outside/service.h"

namespace ZEB::FirebaseServices {
namespace {

constexpr std::string_view kSamplingKey = "\u0421uttingScreenViewEvent"; // It begins with a Cyrillic letter.

struct ScreenViewSampling {
    int reduceFactor = 1;
    bool collect = true;
};

void SendScreenView(AnalyticsService::Parameters parameters) {
    const auto name = std::ranges::find(parameters, AnalyticsManager::default_field_name,
                                        &AnalyticsService::Parameter::name);
    if (name == parameters.end()) throw std::out_of_range("A screen view needs the field \"message\".");
    name->name = "screen_name";
    std::rotate(parameters.begin(), name, name + 1);
    parameters.insert(parameters.begin(), {"screen_class", "game.scene"});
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
    const int oneIn = RemoteConfig::GetInt(kSamplingKey, sampling.reduceFactor);
    sampling.collect = oneIn <= 1 || Random().Int(0, oneIn) == 0;
}

void AnalyticsFirebase::ReduceScreenViewEventsByFactor(int factor) {
    Global<ScreenViewSampling>().reduceFactor = factor;
    RefreshCollectScreenViewEvent();
}

void AnalyticsFirebase::Log(const std::string& event, const AnalyticsManager::Fields& fields) {
    Guarded("the sending of an analytics event", [&] {
        AnalyticsService::Parameters parameters;
        for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
        if (fields.empty() || event != NameOf(AnalyticsEvents::LogScreen)) {
            Service<AnalyticsService>().Send(FirstCharacters(event, event_param_name_limit), parameters);
        } else if (Global<ScreenViewSampling>().collect) {
            SendScreenView(std::move(parameters));
        }
    });
}

AnalyticsService::Parameter AnalyticsFirebase::GetParameter(std::string key,
                                                            const AnalyticsManager::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return {std::move(key), *whole};
    if (const float* real = std::get_if<float>(&value)) return {std::move(key), double(*real)};
    if (const bool* flag = std::get_if<bool>(&value)) return {std::move(key), *flag ? "True" : "False"};
    return {std::move(key),
            std::string(FirstCharacters(Trim(std::get<std::string>(value)), param_value_length_limit))};
}

} // namespace ZEB::FirebaseServices
