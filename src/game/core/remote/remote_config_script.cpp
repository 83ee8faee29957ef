/*
 * Fills the records of ConfigData in passes, each over the one before: the packaged defaults in
 * OnInit, then values activated from an earlier fetch, then those of this run's fetch.
 * CheckRemoteConfigValues runs the last two and reports through OnComplete whether the fetch
 * succeeded. A pass puts a text into an item's Value, has the item parse it, and ends with
 * CheckParams, which publishes the new CoffeBreak. A false report therefore still leaves records
 * in place, from cached values or defaults.
 */
#include "game/core/remote/remote_config_script.h"

#include "engine/scene/instance.h"
#include "engine/scene/world.h"
#include "outside/analytics/analytics_service.h"
#include "outside/remote_config/remote_settings.h"
#include "outside/service.h"

namespace {

constexpr std::string_view kTag = "<color=Green>FBRemote</color>", kValueTag = "<color=Blue>FBRemote</color>";
constexpr std::string_view kServiceName = "RemoteSettings";

} // namespace

void RemoteItem::DebugLog() const {
    // Indexed by ConfigItemType, so a new enumerator needs its name here, in the same position.
    constexpr std::string_view kTypeNames[] = {"CoffeeBreak"};
    Log::Info("{} \n Type: {}, Params: {}", kTag, kTypeNames[static_cast<int>(type_)], Value);
}

// Found on first use, so that a reader may come before the loader's own start.
Ref<RemoteConfigScript> RemoteConfigScript::Instance() {
    Ref<RemoteConfigScript>& instance = InstanceOf<RemoteConfigScript>();
    if (!instance) instance = World::Find<RemoteConfigScript>(Search::AlsoInactive);
    return instance;
}

void RemoteConfigScript::OnInit() {
    object->KeepAcrossScenes();
    // Parsed before the waiting that OnStart begins, so that readers have records without a
    // network answer.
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
    // Parsing replaces an item's CurrentClass, so the typed pointer has to be taken again after a
    // pass. It becomes null when no item has this type. A reader that still holds the old record
    // keeps it alive.
    CoffeBreak = ConfigData.GetConfig<CoffeBreakStructure>(ConfigItemType::CoffeeBreak);
}

Routine RemoteConfigScript::CheckRemoteConfigValues() {
    // Without the dependencies no remote value is asked for, and the defaults from OnInit stay.
    if (const std::string status = co_await Service<AnalyticsService>().CheckDependencies();
        status != AnalyticsService::kAvailable) {
        Log::Error("{} Dependencies are unavailable: {}", kTag, status);
        co_return OnComplete()(false);
    }
    // Done before the fetch, so that the values of an earlier run are already in use while this
    // one waits.
    co_await ActivateEarlierValues();

    Service<RemoteSettings>().Configure({}, {});
    RemoteSettings::FetchStatus status{};
    try {
        status = co_await Service<RemoteSettings>().Fetch();
    } catch (const std::exception& error) {
        Log::Error("{} FetchAsync faulted: {} — {}. Using cached values or asset defaults.", kTag,
                   TypeName(typeid(error)), error.what());
        // Goes over the cached values once more, which also helps if the pass before the fetch
        // broke off.
        ApplyConfigFromFirebaseOrDefault("fetch-faulted");
        co_return OnComplete()(false);
    }
    if (status == RemoteSettings::FetchStatus::Success) co_return co_await ActivateFetchedValues();
    Log::Error(
        "{} Fetch status={}: the fetch was throttled or brought nothing new. Using cached values or "
        "asset defaults.",
        kTag, RemoteSettings::NameOf(status));
    ApplyConfigFromFirebaseOrDefault("fetch-not-success");
    OnComplete()(false);
}

// A fault in the activation counts as nothing new, and the fetch still succeeded.
Routine RemoteConfigScript::ActivateFetchedValues() {
    // Stays false when the activation throws. It serves the log alone: the texts are applied and
    // success is reported either way.
    bool activated = false;
    try {
        activated = co_await Service<RemoteSettings>().Activate();
    } catch (const std::exception& error) {
        Log::Warning("{} ActivateAsync error: {}", kTag, error.what());
    }
    Log::Info("{} ActivateAsync completed. New values activated: {}", kTag, activated ? "True" : "False");
    ApplyConfigFromFirebase("fetch-success");
    Log::Info("{} Complete!", kTag);
    OnComplete()(true);
}

Routine RemoteConfigScript::ActivateEarlierValues() {
    try {
        co_await Service<RemoteSettings>().Activate();
        // Inside the try as well, so that a cached value that does not parse is logged and the
        // fetch still goes ahead.
        ApplyConfigFromFirebaseOrDefault("pre-fetch-activate");
    } catch (const std::exception& error) {
        Log::Warning("{} Pre-fetch ActivateAsync error: {}", kTag, error.what());
    }
}

// A value that does not parse ends the pass, and leaves the last records published.
void RemoteConfigScript::ApplyConfigFromFirebaseOrDefault(std::string_view context) {
    for (const auto& item : ConfigData.RemoteItems) {
        if (!item) continue;
        const RemoteSettings& remote = Service<RemoteSettings>();
        const std::string text = remote.Value(item->ParamName());
        const RemoteSettings::ValueSource source = remote.Source(item->ParamName());
        // An empty text takes the default even when its source is RemoteValue. Value then holds
        // the default's own text, and the parse reads that.
        if (source == RemoteSettings::ValueSource::RemoteValue && !text.empty()) {
            item->Value = text;
            Log::Info("{} [{}] {} = {} (source=RemoteValue)", kValueTag, context, item->ParamName(), text);
        } else {
            item->Value = item->JsonDefault();
            Log::Info("{} [{}] {} — {} source={}, using asset default.", kValueTag, context,
                      item->ParamName(), kServiceName, RemoteSettings::NameOf(source));
        }
        item->ParseDataFromJsonOrUseDefault();
    }
    CheckParams();
}

void RemoteConfigScript::ApplyConfigFromFirebase(std::string_view context) {
    for (const auto& item : ConfigData.RemoteItems) {
        if (!item) continue;
        const RemoteSettings& remote = Service<RemoteSettings>();
        // Here Value may stay empty, unlike in the pass with defaults, and the fallback is left to
        // the parse.
        item->Value = remote.Value(item->ParamName());
        Log::Info("{} [{}] {} = \"{}\" (source={})", kValueTag, context, item->ParamName(), item->Value,
                  RemoteSettings::NameOf(remote.Source(item->ParamName())));
        item->ParseDataFromJsonOrUseDefault();
    }
    CheckParams();
}
