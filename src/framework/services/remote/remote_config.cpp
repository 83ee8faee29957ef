#include "framework/services/remote/remote_config.h"

#include "engine/device/device.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/remote/config_service.h"

namespace ZEB {

// Stands in where there are no remote values: always done, and without a single key.
class RemoteConfig::InvalidService final : public IService {
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    Routine GetEnumerator() override { return {}; }
    // The receiver can be dropped, since Update calls it directly when the service is done, as
    // this one always is.
    void OnUpdated(Action) override {}
    std::string GetString(std::string_view key) const override { NotFound(key); }
    int GetInt(std::string_view key) const override { NotFound(key); }
    bool GetBool(std::string_view key) const override { NotFound(key); }
    std::optional<Json> GetDictionary(std::string_view key) const override { NotFound(key); }

    // Being noreturn, it lets the readers above end without a return value.
    [[noreturn]] static void NotFound(std::string_view key) {
        throw std::out_of_range(fmt::format("There is no remote value {}.", key));
    }
};

namespace {

using ServicePtr = std::shared_ptr<RemoteConfig::IService>;

template <class T>
T ReadOr(T (RemoteConfig::IService::*read)(std::string_view) const, std::string_view key, T defaultValue,
         bool throwOnNotFound) {
    try {
        // The service is fetched inside the try, and the member pointer still calls the override.
        // If GetInt meets the text "abc" with a default of 5, the conversion throws and 5 comes
        // back.
        return ((*RemoteConfig::GetService()).*read)(key);
    } catch (const std::exception&) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

} // namespace

const ServicePtr& RemoteConfig::GetService() {
    auto& service = Global<ServicePtr>();
    if (!service && Device::IsMobile())
        Guarded("the start of the remote values",
                [&] { service = std::make_shared<FirebaseServices::ConfigService>(); });
    if (!service) service = std::make_shared<InvalidService>();
    return service;
}

// Looks at the global pointer first, so that asking does not create the service and start a fetch.
// Before the first use the answer is false.
bool RemoteConfig::IsUpdated() { return Global<ServicePtr>() && GetService()->isDone(); }

void RemoteConfig::Update(const Action& callback) {
    // On first use this also starts the fetch. A callback may run before this function returns, so
    // what it needs must be ready by then.
    if (GetService()->isDone()) callback();
    else GetService()->OnUpdated(callback);
}

void RemoteConfig::UpdateWhileSceneLoading() { SceneManagement::SceneLoaderBase::AddLoadable(GetService()); }

std::string RemoteConfig::GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound) {
    return ReadOr(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}
int RemoteConfig::GetInt(std::string_view key, int defaultValue, bool throwOnNotFound) {
    return ReadOr(&IService::GetInt, key, defaultValue, throwOnNotFound);
}
bool RemoteConfig::GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound) {
    return ReadOr(&IService::GetBool, key, defaultValue, throwOnNotFound);
}
std::optional<Json> RemoteConfig::GetDictionary(std::string_view key, std::optional<Json> defaultValue,
                                                bool throwOnNotFound) {
    return ReadOr(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

} // namespace ZEB
