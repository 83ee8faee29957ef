#pragma once

#include "engine/core/json.h"
#include "outside/remote_config/remote_settings.h"

// Fetches one JSON record from the "source" of its settings: an https address, a file, or, when that is
// empty, assets/outside/remote_values.json. A field that is no text is served as its JSON.
class LocalRemoteSettings final : public RemoteSettings, public Tracked {
public:
    static constexpr std::size_t kMaxBytes = 256 << 10;

    LocalRemoteSettings();

    // Throws for a text that is too large, malformed or no record.
    static Json ParseValues(std::string_view text);

    void Configure(std::chrono::milliseconds minimumInterval, std::chrono::milliseconds timeout) override;
    Completion<bool> Activate() override;
    Completion<bool> FetchAndActivate() override;
    std::string Value(std::string_view name) const override;

private:
    Task<bool> Fetch();
    Task<std::string> Download(std::string source) const;

    Json active_ = Json::Record();
    std::optional<Completion<bool>> fetch_; // the last one; callers that come while it runs share it
    double fetchedAt_ = 0;
    std::chrono::duration<double> minimumInterval_{0}, timeout_{0};
};
