#include "game/core/remote/remote_config_script.h"

#include "engine/scene/instance.h"
#include "outside/analytics/analytics_service.h"
#include "outside/remote_config/remote_settings.h"
#include "outside/service.h"

namespace {

constexpr std::string_view kTag = "<color=Green>FBRemote</color>", kValueTag = "<color=Blue>FBRemote</color>";

} // namespace

void RemoteItem::DebugLog() const {
    constexpr std::string_view kTypeNames[] = {"CoffeeBreak"};
    Log::Info("{} \n Type: {}, Params: {}", kTag, kTypeNames[static_cast<int>(type_)], Value);
}

Ref<RemoteConfigScript> RemoteConfigScript::Instance() { return InstanceOf<RemoteConfigScript>(); }

void RemoteConfigScript::OnInit() {
    if (!Instance()) InstanceOf<RemoteConfigScript>() = this;
    object->KeepAcrossScenes();
    UseDefaultConfigs();
}

void RemoteConfigScript::UseDefaultConfigs() {
    for (const auto& item : ConfigData.RemoteItems) {
        if (!item) continue;
        item->Value = item->JsonDefault();
        item->ParseDataFromJsonOrUseDefault();
    }
    CheckParams();
}

void RemoteConfigScript::CheckParams() {
    CoffeBreak = ConfigData.GetConfig<CoffeBreakStructure>(ConfigItemType::CoffeeBreak);
}

Routine RemoteConfigScript::CheckRemoteConfigValues() {
    if (const std::string status = co_await Service<AnalyticsService>().CheckDependencies();
        status != AnalyticsService::kAvailable) {
        Log::Error("{} Dependencies are unavailable: {}", kTag, status);
        co_return OnComplete()(false);
    }
    co_await ActivateEarlierValues();

    Service<RemoteSettings>().Configure({}, {});
    std::optional<bool> activated;
    try {
        activated = co_await Service<RemoteSettings>().FetchAndActivate();
        Log::Info("{} ActivateAsync completed. New values activated: {}", kTag,
                  *activated ? "True" : "False");
    } catch (const std::exception& error) {
        Log::Error("{} FetchAsync faulted: {} — {}. Using cached values or asset defaults.", kTag,
                   TypeName(typeid(error)), error.what());
    }
    if (activated) ApplyConfigFromFirebase("fetch-success");
    else ApplyConfigFromFirebaseOrDefault("fetch-faulted");
    if (activated) Log::Info("{} Complete!", kTag);
    OnComplete()(activated.has_value());
}

Routine RemoteConfigScript::ActivateEarlierValues() {
    try {
        co_await Service<RemoteSettings>().Activate();
        ApplyConfigFromFirebaseOrDefault("pre-fetch-activate");
    } catch (const std::exception& error) {
        Log::Warning("{} Pre-fetch ActivateAsync error: {}", kTag, error.what());
    }
}

// A value that does not parse ends the pass, and leaves the last records published.
void RemoteConfigScript::ApplyConfigFromFirebaseOrDefault(std::string_view context) {
    for (const auto& item : ConfigData.RemoteItems) {
        if (!item) continue;
        item->Value = Service<RemoteSettings>().Value(item->ParamName());
        if (item->Value.empty())
            Log::Info("{} [{}] {} — no remote value, using asset default.", kValueTag, context,
                      item->ParamName());
        else
            Log::Info("{} [{}] {} = {} (source=RemoteValue)", kValueTag, context, item->ParamName(),
                      item->Value);
        item->ParseDataFromJsonOrUseDefault();
    }
    CheckParams();
}

void RemoteConfigScript::ApplyConfigFromFirebase(std::string_view context) {
    for (const auto& item : ConfigData.RemoteItems) {
        if (!item) continue;
        item->Value = Service<RemoteSettings>().Value(item->ParamName());
        Log::Info("{} [{}] {} = \"{}\" (source={})", kValueTag, context, item->ParamName(), item->Value,
                  item->Value.empty() ? "DefaultValue" : "RemoteValue");
        item->ParseDataFromJsonOrUseDefault();
    }
    CheckParams();
}
