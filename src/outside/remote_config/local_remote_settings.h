#pragma once

#include "engine/core/json.h"
#include "outside/remote_config/remote_settings.h"

// Fetches one JSON record from the "source" of its settings: an https address, a file, or, when that is
// empty, assets/outside/remote_values.json. A field that is no text is served as its JSON. With the "answer"
// "Throttled" in its settings, the server turns every fetch away.
class LocalRemoteSettings final : public RemoteSettings, public Tracked {
public:
    static constexpr std::size_t kMaxBytes = 256 << 10;

    LocalRemoteSettings();

    // Throws for a text that is too large, malformed or no record.
    static Json ParseValues(std::string_view text);

    void Configure(std::chrono::milliseconds minimumInterval, std::chrono::milliseconds timeout) override;
    Completion<bool> Activate() override;
    Completion<bool> FetchAndActivate() override;
    Completion<FetchStatus> Fetch() override;
    std::string Value(std::string_view name) const override;
    ValueSource Source(std::string_view name) const override;

private:
    Task<FetchStatus> AskServer();
    Task<bool> FetchThenActivate();
    Task<std::string> Download(std::string source) const;

    Json active_ = Json::Record();
    std::optional<std::string> fetched_; // what waits to be activated
    // The last of each; callers that come while one runs share it.
    std::optional<Completion<FetchStatus>> fetch_;
    std::optional<Completion<bool>> activation_;
    double fetchedAt_ = 0;
    std::chrono::duration<double> minimumInterval_{0}, timeout_{0};
};
