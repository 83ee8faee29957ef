/*
 * Starts the service, fetches a remote parameter as text and parses it into a configuration
 * record. GetConfigDataAsync runs these steps in that order, and still tries the fetch after a
 * failed start, because an earlier value may be cached. On the way down, failures become an empty
 * string and then a null record, each with a log entry for its stage. The start is shared by its
 * callers through one global completion.
 */
#include "ads/waterfall/config/remote_config_getter.h"

#include "ads/waterfall/config/waterfall_rc_log.h"
#include "outside/analytics/analytics_service.h"
#include "outside/remote_config/remote_settings.h"
#include "outside/service.h"

namespace JEP::Waterfall {
namespace {

using Rc = RemoteConfig::WaterfallRcLog;

// Empty until the first caller begins the start; later callers find the completion here and await
// the same one.
struct SharedStart {
    std::optional<Completion<bool>> task;
};

} // namespace

Routine FirebaseInitializer::EnsureInitializedAsync() {
    auto& start = Global<SharedStart>().task;
    // Stored before it is awaited, so a caller that comes while the start is still running joins
    // it.
    if (!start) start = Completion<bool>::Of(InitializeInternalAsync());
    co_await *start;
}

Task<bool> FirebaseInitializer::InitializeInternalAsync() {
    const std::string status = co_await Service<AnalyticsService>().CheckDependencies();
    if (status != AnalyticsService::kAvailable) {
        Log::Error("[Firebase] Could not resolve all dependencies: {}", status);
        // Thrown rather than returned as false, because EnsureInitializedAsync ignores the value
        // and its callers learn of a failure only from an exception.
        throw std::runtime_error("Firebase deps not available: " + status);
    }
    Log::Info("[Firebase] Initialized successfully");
    co_return true;
}

Task<RemoteParams::ConfigPtr> RemoteConfigGetter::GetConfigDataAsync(std::string key) {
    try {
        co_await FirebaseInitializer::EnsureInitializedAsync();
    } catch (const std::exception& error) {
        Rc::Error("fetch", {{"key", key}, {"result", "firebase_init_failed"}, {"note", "trying_cached_rc"}});
        Log::Exception(error, "the start of the remote settings");
    }
    const std::string json = co_await FetchRemoteConfig(key);
    if (!json.empty()) co_return GetRemoteConfigData(json, key);
    Rc::Error("read", {{"key", key}, {"result", "empty"}, {"note", "return_null"}});
    co_return nullptr;
}

Task<std::string> RemoteConfigGetter::FetchRemoteConfig(std::string key) {
    Rc::Info("fetch", {{"key", key}});
    Rc::Verbose("fetch", {{"key", key}, {"MinimumFetchIntervalInMilliseconds", 0}});
    try {
        Service<RemoteSettings>().Configure({}, {});
        co_return ReadAfterFetch(key, co_await Service<RemoteSettings>().FetchAndActivate());
    } catch (const std::exception& error) {
        Rc::Error("fetch", {{"key", key}, {"result", "exception"}});
        Log::Exception(error, "the fetch of " + key);
    }
    // Reached only after an exception: the try block returns even an empty value, so the cache is
    // not read twice.
    const std::string cached = TryGetCachedValue(key);
    if (!cached.empty()) LogRead("cache", key, cached);
    co_return cached;
}

std::string RemoteConfigGetter::ReadAfterFetch(const std::string& key, bool activated) {
    // The flag changes only what is logged. If nothing was activated but a value is stored, that
    // value is returned and its source is logged as "cache".
    std::string value = TryGetCachedValue(key);
    if (value.empty()) {
        Rc::Error("activate", {{"result", activated}, {"note", "empty_value"}});
        return value;
    }
    if (activated) Rc::Info("activate", {{"result", true}});
    else Rc::Info("activate", {{"result", false}, {"note", "using_cached_or_activated"}});
    LogRead(activated ? "fetch" : "cache", key, value);
    return value;
}

std::string RemoteConfigGetter::TryGetCachedValue(const std::string& key) {
    std::string value;
    // A read that throws leaves the value empty, so callers treat it like a parameter that is not
    // set.
    if (!Guarded("the reading of " + key, [&] { value = Service<RemoteSettings>().Value(key); })) {
        Rc::Error("read", {{"key", key}, {"result", "cache_read_failed"}});
    }
    return value;
}

void RemoteConfigGetter::LogRead(std::string_view source, const std::string& key, const std::string& value) {
    Rc::Info("read", {{"source", source},
                      {"key", key},
                      {"len", CharacterCount(value)},
                      {"preview", Rc::MakePreview(value, Rc::PreviewMaxLen)}});
    Rc::Verbose("read_verbose", {{"source", source}, {"key", key}, {"json", value}});
}

RemoteParams::ConfigPtr RemoteConfigGetter::GetRemoteConfigData(std::string_view json,
                                                                const std::string& key) {
    // GetConfigDataAsync has already ruled this out, but the method is public and can be called
    // directly.
    if (json.empty()) {
        Rc::Error("parse", {{"key", key}, {"result", "empty_json"}});
        return nullptr;
    }
    RemoteParams::Parsed parsed = RemoteParams::TryParse(json, "the parsing of " + key);
    if (parsed.record) Rc::Info("parse", {{"key", key}, {"result", "ok"}});
    else Rc::Error("parse", {{"key", key}, {"result", parsed.failure}, {"len", CharacterCount(json)}});
    // A member of a local variable is not moved implicitly on return, so the move is spelled out
    // to avoid copying the shared pointer.
    return std::move(parsed.record);
}

} // namespace JEP::Waterfall
