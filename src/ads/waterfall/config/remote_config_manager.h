#pragma once

#include "ads/waterfall/config/remote_params.h"
#include "engine/core/task.h"

namespace JEP::Waterfall {

struct DefaultConfigJsonHolder {
    // The packaged configuration of this platform, else of the other; empty without either.
    static std::string LoadDefaultConfigJson();
};

// Always comes up with a configuration: the remote one, else the packaged one, else one without ads.
class RemoteConfigManager {
public:
    struct Sourced {
        RemoteParams::ConfigPtr record;
        std::string_view source; // "remote" or "default"
    };

    static Task<Sourced> GetRemoteConfigAsync();
    static RemoteParams::ConfigPtr GetDefaultConfigSync();
    static RemoteParams::ConfigPtr CreateDefaultConfigFromJson(std::string_view reason);
    static RemoteParams::ConfigPtr CreateEmptyConfig();
    static std::string GetPlatformRemoteConfigKey();

private:
    static Sourced Validate(RemoteParams::ConfigPtr record);
};

// The configuration of this run, loaded once.
class AdsSessionConfig {
public:
    static constexpr int kTimeoutMs = 5000;

    // Never fails. A remote answer that comes after the time-out is dropped.
    static Routine LoadAsync(int timeoutMs);
    static const RemoteParams::ConfigPtr& Current();
    static bool IsLoaded() { return Current() != nullptr; }
};

} // namespace JEP::Waterfall
