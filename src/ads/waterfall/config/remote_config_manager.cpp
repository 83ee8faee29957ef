/*
 * Chooses the ad configuration of the run and keeps it in a global slot. LoadAsync sets a time
 * limit on the service start and the fetch; what arrives goes through Validate, which looks at the
 * formats and then at the package version. A refusal or an exception leads to the packaged JSON,
 * and if that gives no record, to a built-in one without formats. Current is null until LoadAsync
 * has stored its choice.
 */
#include "ads/waterfall/config/remote_config_manager.h"

#include "ads/waterfall/config/remote_config_getter.h"
#include "ads/waterfall/config/waterfall_rc_log.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"

namespace JEP::Waterfall {
namespace {

using Rc = RemoteConfig::WaterfallRcLog;
using RemoteParams::ConfigPtr;

// Only a label for messages; the names of the files that are read stand in LoadDefaultConfigJson.
constexpr std::string_view kFallback = "Resources/JEP.Waterfall/DefaultConfig";

// A null record here is what IsLoaded takes for "not loaded yet".
struct SessionConfig {
    ConfigPtr current;
};

bool OnIos() { return Device::Profile().platform == Platform::IOS; }

Task<RemoteConfigManager::Sourced> StartAndLoad() {
    // A failed start throws here, before the fetch, and LoadAsync answers it with the packaged
    // configuration.
    co_await FirebaseInitializer::EnsureInitializedAsync();
    co_return co_await RemoteConfigManager::GetRemoteConfigAsync();
}

// The source is a view that outlives this call, so pass a string literal, as LoadAsync does.
RemoteConfigManager::Sourced Packaged(std::string_view source) {
    ConfigPtr record = RemoteConfigManager::GetDefaultConfigSync();
    // Logged before the move below, which leaves the pointer null.
    Rc::LogSummary("default", record.get());
    return {std::move(record), source};
}

} // namespace

std::string DefaultConfigJsonHolder::LoadDefaultConfigJson() {
    // On iOS the iOS file is tried first and the common one second; elsewhere the order is
    // reversed. A missing file and an empty one both lead on to the next.
    for (const bool ios : {OnIos(), !OnIos()}) {
        std::string json =
            Assets::Read(ios ? "JEP.Waterfall/DefaultConfig_IOS.json" : "JEP.Waterfall/DefaultConfig.json")
                .value_or("");
        if (!json.empty()) return json;
    }
    Log::Error(
        "[JEP.Waterfall] Default RC not found in Resources. Expected 'JEP.Waterfall/DefaultConfig.json' (or "
        "iOS). Run Tools/Waterfall/Create Remote Config.");
    return {};
}

// With version 1.0.9 the key is WaterFallConfig_IOS_1_0_9 on iOS and WaterFallConfig_1_0_9 on
// every other platform.
std::string RemoteConfigManager::GetPlatformRemoteConfigKey() {
    return OnIos() ? WaterfallPackageVersion::IosRemoteConfigKey()
                   : WaterfallPackageVersion::AndroidRemoteConfigKey();
}

Task<RemoteConfigManager::Sourced> RemoteConfigManager::GetRemoteConfigAsync() {
    try {
        co_return Validate(co_await RemoteConfigGetter::GetConfigDataAsync(GetPlatformRemoteConfigKey()));
    } catch (const std::exception& error) {
        Rc::Error("validate", {{"result", "FAIL"}, {"reason", "exception"}});
        Log::Exception(error, "the loading of the ad configuration");
    }
    co_return {CreateDefaultConfigFromJson("exception"), "default"};
}

RemoteConfigManager::Sourced RemoteConfigManager::Validate(ConfigPtr record) {
    std::string reason = "config_null";
    // A null record skips the format check, so the reason stays "config_null". For a record that
    // fails the check, the exact reason goes to the log line and the fallback gets the general
    // "validate_fail".
    if (!record || !RemoteParams::TryValidateFormats(record.get(), reason)) {
        Rc::Error("validate", {{"result", "FAIL"}, {"reason", reason}});
        return {CreateDefaultConfigFromJson(record ? "validate_fail" : reason), "default"};
    }
    // The versions must be equal: a record marked 1.0.8 is refused by package 1.0.9, however good
    // its formats are.
    if (!RemoteParams::TryValidatePackageVersion(record.get(), reason)) {
        Rc::Error("validate", {{"result", "FAIL"},
                               {"reason", reason},
                               {"remote", Rc::OrEmpty(record->PackageVersion)},
                               {"expected", WaterfallPackageVersion::Version}});
        return {CreateDefaultConfigFromJson(reason), "default"};
    }
    Rc::Info("validate", {{"result", "ok"}, {"PackageVersion", record->PackageVersion}});
    Rc::LogSummary("remote", record.get());
    return {std::move(record), "remote"};
}

ConfigPtr RemoteConfigManager::GetDefaultConfigSync() {
    const std::string json = DefaultConfigJsonHolder::LoadDefaultConfigJson();
    try {
        // The JSON null gives no record and no exception, so it ends in the empty configuration
        // just as an empty text does.
        if (ConfigPtr record = json.empty() ? nullptr : RemoteParams::Parse(json)) return record;
    } catch (const JsonError& error) {
        Rc::Error("fallback", {{"to", kFallback}, {"result", "parse_failed"}, {"detail", error.what()}});
    }
    return CreateEmptyConfig();
}

// Unlike GetDefaultConfigSync, this logs why the fallback is used and sums up the record, and it
// parses through TryParse, so a failure comes back as a word and not as an exception.
ConfigPtr RemoteConfigManager::CreateDefaultConfigFromJson(std::string_view reason) {
    Rc::Warning("fallback", {{"to", kFallback}, {"reason", reason}});
    const std::string json = DefaultConfigJsonHolder::LoadDefaultConfigJson();
    if (json.empty()) return CreateEmptyConfig();

    RemoteParams::Parsed parsed = RemoteParams::TryParse(json, std::string(kFallback));
    if (!parsed.record) {
        Rc::Error("fallback", {{"to", kFallback}, {"result", parsed.failure}});
        return CreateEmptyConfig();
    }
    Rc::LogSummary("default", parsed.record.get());
    return std::move(parsed.record);
}

// Formats is set but holds none of the three, so lookups find no units. AdsMult is 1 because it is
// a factor: the default of 0 would turn a floor into 0.
ConfigPtr RemoteConfigManager::CreateEmptyConfig() {
    return std::make_shared<RemoteParams::RemoteConfigData>(
        RemoteParams::RemoteConfigData{.PackageVersion = std::string(WaterfallPackageVersion::Version),
                                       .Enabled = "true",
                                       .ResetAdsOnStartSession = "false",
                                       .Formats = RemoteParams::Formats(),
                                       .AdsMult = 1});
}

const ConfigPtr& AdsSessionConfig::Current() { return Global<SessionConfig>().current; }

Routine AdsSessionConfig::LoadAsync(int timeoutMs) {
    if (IsLoaded()) co_return;
    const auto load = Completion<RemoteConfigManager::Sourced>::Of(StartAndLoad());
    RemoteConfigManager::Sourced loaded;
    try {
        // The wait is given in seconds. Dividing by 1000.0 keeps fractions: 2500 ms becomes 2.5,
        // where whole-number division would give 2.
        if (co_await DoneWithin(load, timeoutMs / 1000.0)) {
            loaded = load.Result();
        } else {
            Rc::Warning("timeout", {{"timeoutMs", timeoutMs}, {"note", "using_default"}});
            loaded = Packaged("timeout_default");
        }
    } catch (const std::exception& error) {
        Rc::Warning("apply", {{"result", "failed"}, {"note", "using_default"}, {"detail", error.what()}});
        loaded = Packaged("exception_default");
    }
    Global<SessionConfig>().current = loaded.record;
    Rc::Info("apply", {{"result", "ok"}, {"source", loaded.source}});
}

} // namespace JEP::Waterfall
