/*
 * Declares the remote config service that is backed by the outside settings, usable both as a
 * source of values and as a load unit.
 */
#pragma once

#include "framework/services/remote/remote_config.h"

class RemoteSettings;

namespace ZEB::FirebaseServices {

// The remote values of the outside service. It starts fetching them as it is made.
class ConfigService final : public RemoteConfig::IService, public Tracked {
public:
    ConfigService();

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return !fetch_; }
    Routine GetEnumerator() override { co_await fetch_; }

    // Receivers are handed on once, as the fetch ends, so callers must check isDone first, as
    // RemoteConfig::Update does.
    void OnUpdated(Action receiver) override { receivers_.push_back(std::move(receiver)); }
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    std::optional<Json> GetDictionary(std::string_view key) const override;

private:
    Routine Fetch();

    RemoteSettings& remote_;
    std::vector<Action> receivers_;
    // Must stay the last member: the routine uses the two above, which have to be initialized
    // before it starts.
    RoutineHandle fetch_;
};

} // namespace ZEB::FirebaseServices
