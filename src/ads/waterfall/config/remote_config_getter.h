#pragma once

#include "ads/waterfall/config/remote_params.h"
#include "engine/core/task.h"

namespace JEP::Waterfall {

// Starts the service behind the remote settings, once; a start that failed is not tried again.
class FirebaseInitializer {
public:
    // Throws when the service cannot run here.
    static Routine EnsureInitializedAsync();

private:
    static Task<bool> InitializeInternalAsync();
};

// Fetches and parses a remote parameter. Nothing here throws: what fails is logged and gives nothing.
class RemoteConfigGetter {
public:
    static Task<RemoteParams::ConfigPtr> GetConfigDataAsync(std::string key);
    // Falls back on the value that an earlier fetch left.
    static Task<std::string> FetchRemoteConfig(std::string key);
    static std::string TryGetCachedValue(const std::string& key);
    static RemoteParams::ConfigPtr GetRemoteConfigData(std::string_view json, const std::string& key);

private:
    static std::string ReadAfterFetch(const std::string& key, bool activated);
    static void LogRead(std::string_view source, const std::string& key, const std::string& value);
};

} // namespace JEP::Waterfall
