#include "outside/remote_config/local_remote_settings.h"

#include <future>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"
#include "engine/scene/application.h"
#include "outside/service.h"

namespace {

constexpr float kDefaultTimeout = 60; // seconds

struct RemoteSource {
    std::string source;
    float delay = 0; // seconds that a fetch takes at least
};

void FromJson(const Json& json, RemoteSource& settings) {
    json.Read("source", settings.source);
    json.Read("delay", settings.delay);
}

std::filesystem::path CacheFile() { return Application::DataDir() / "remote_values.json"; }

std::string ReadSmallFile(const std::filesystem::path& file) {
    if (std::filesystem::file_size(file) > LocalRemoteSettings::kMaxBytes)
        throw std::runtime_error(file.string() + " is too large");
    return ReadFile(file).value_or("");
}

} // namespace

LocalRemoteSettings::LocalRemoteSettings() {
    try {
        if (std::filesystem::exists(CacheFile())) active_ = ParseValues(ReadSmallFile(CacheFile()));
    } catch (const std::runtime_error& error) {
        Log::Warning("The remote values of the last run are damaged ({}); going without.", error.what());
    }
}

Json LocalRemoteSettings::ParseValues(std::string_view text) {
    if (text.size() > kMaxBytes) throw JsonError("the text is too large");
    return Json::Parse(text).Fields();
}

void LocalRemoteSettings::Configure(std::chrono::milliseconds minimumInterval,
                                    std::chrono::milliseconds timeout) {
    minimumInterval_ = minimumInterval;
    timeout_ = timeout;
}

// A fetch activates what it brings, so there is never anything left over.
Completion<bool> LocalRemoteSettings::Activate() {
    Completion<bool> activated;
    activated.Complete(false);
    return activated;
}

Completion<bool> LocalRemoteSettings::FetchAndActivate() {
    if (fetch_ && !fetch_->Done()) return *fetch_;
    if (fetch_ && Time::SinceLaunch() - fetchedAt_ < minimumInterval_.count()) return Activate();
    fetchedAt_ = Time::SinceLaunch();
    return *(fetch_ = Completion<bool>::Of(Fetch(), this));
}

Task<bool> LocalRemoteSettings::Fetch() {
    const auto settings = ServiceSettings<RemoteSource>("remote_config");
    co_await UnscaledSeconds(settings.delay);
    if (!Device::Online()) throw std::runtime_error("The device is offline");

    const std::string text = co_await Download(settings.source);
    Json fetched = ParseValues(text);
    if (fetched == active_) co_return false;
    active_ = std::move(fetched);
    if (!WriteFile(CacheFile(), text))
        Log::Warning("Cannot keep the remote values in {}.", CacheFile().string());
    co_return true;
}

Task<std::string> LocalRemoteSettings::Download(std::string source) const {
    if (source.empty()) co_return Assets::Read("outside/remote_values.json").value_or("{}");
    if (!Contains(source, "://")) {
        std::future<std::string> text = std::async(std::launch::async, ReadSmallFile, source);
        co_await Until([&] { return text.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        co_return text.get();
    }
    const float timeout = timeout_.count() > 0 ? static_cast<float>(timeout_.count()) : kDefaultTimeout;
    const WebRequest request(source, {.timeout = timeout, .maxBytes = kMaxBytes});
    co_await Until([&] { return request.Done(); });
    if (request.GetOutcome() != WebRequest::Outcome::Success) throw std::runtime_error(request.Error());
    co_return request.Body();
}

std::string LocalRemoteSettings::Value(std::string_view name) const {
    const Json& value = active_[name];
    return value.IsNull() ? "" : value.IsText() ? value.As<std::string>() : value.Dump();
}
