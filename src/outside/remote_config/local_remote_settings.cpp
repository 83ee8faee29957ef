/*
 * Serves named values from one JSON record that passes through two stages. A fetch leaves its
 * checked text in fetched_, and activation parses that into active_, which lookups read. Changed
 * values are also written to a cache file, from which the constructor fills active_ on the next
 * run.
 */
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
    std::string answer = "Success";
};

void FromJson(const Json& json, RemoteSource& settings) {
    json.Read("source", settings.source);
    json.Read("delay", settings.delay);
    json.Read("answer", settings.answer);
}

std::filesystem::path CacheFile() { return Application::DataDir() / "remote_values.json"; }

// The size is checked before reading, so an oversized file is not brought into memory. file_size
// throws for a file that does not exist.
std::string ReadSmallFile(const std::filesystem::path& file) {
    if (std::filesystem::file_size(file) > LocalRemoteSettings::kMaxBytes)
        throw std::runtime_error(file.string() + " is too large");
    return ReadFile(file).value_or("");
}

} // namespace

LocalRemoteSettings::LocalRemoteSettings() {
    try {
        // Without a cache file active_ stays an empty record, and no warning is logged.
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
    // The members hold seconds as doubles, so 1500 ms is stored as 1.5 and count() can be compared
    // with seconds directly.
    minimumInterval_ = minimumInterval;
    timeout_ = timeout;
}

// What a fetch brought becomes what is read, and what the next run starts from.
Completion<bool> LocalRemoteSettings::Activate() {
    Completion<bool> activated;
    if (!fetched_) {
        activated.Complete(false);
        return activated;
    }
    // Taking the text out empties fetched_, so another Activate without a new fetch answers false.
    const std::string text = *std::exchange(fetched_, std::nullopt);
    Json values = ParseValues(text);
    // Compared before the move, after which the old values are gone. Equal values leave the cache
    // file alone, and a failed write costs only the next run, since the values are already active.
    const bool changed = values != active_;
    active_ = std::move(values);
    if (changed && !WriteFile(CacheFile(), text))
        Log::Warning("Cannot keep the remote values in {}.", CacheFile().string());
    activated.Complete(changed);
    return activated;
}

Completion<bool> LocalRemoteSettings::FetchAndActivate() {
    if (activation_ && !activation_->Done()) return *activation_;
    // The interval runs from the start of the last fetch, whatever came of it. With 10 s and a
    // fetch begun at 100, a call at 105 only activates what is waiting, and one at 110 fetches
    // again.
    if (fetch_ && Time::SinceLaunch() - fetchedAt_ < minimumInterval_.count()) return Activate();
    return *(activation_ = Completion<bool>::Of(FetchThenActivate(), this));
}

Task<bool> LocalRemoteSettings::FetchThenActivate() {
    if (co_await Fetch() != FetchStatus::Success) co_return false;
    co_return co_await Activate();
}

Completion<RemoteSettings::FetchStatus> LocalRemoteSettings::Fetch() {
    if (fetch_ && !fetch_->Done()) return *fetch_;
    fetchedAt_ = Time::SinceLaunch();
    return *(fetch_ = Completion<FetchStatus>::Of(AskServer(), this));
}

Task<RemoteSettings::FetchStatus> LocalRemoteSettings::AskServer() {
    const auto settings = ServiceSettings<RemoteSource>("remote_config");
    co_await UnscaledSeconds(settings.delay);
    if (!Device::Online()) throw std::runtime_error("The device is offline");
    if (settings.answer == "Throttled") co_return FetchStatus::Throttled;
    if (settings.answer != "Success")
        RejectServiceSettings("remote_config", "the answer is either Success or Throttled");

    std::string text = co_await Download(settings.source);
    // Parsed only for its exceptions: a bad text fails the fetch here, and an earlier one still
    // waiting in fetched_ is kept.
    ParseValues(text);
    fetched_ = std::move(text);
    co_return FetchStatus::Success;
}

Task<std::string> LocalRemoteSettings::Download(std::string source) const {
    if (source.empty()) co_return Assets::Read("outside/remote_values.json").value_or("{}");
    if (!Contains(source, "://")) {
        // The file is read on another thread and polled without blocking, so frames go on
        // meanwhile. An exception from ReadSmallFile is rethrown by get().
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

RemoteSettings::ValueSource LocalRemoteSettings::Source(std::string_view name) const {
    // A field whose text is empty counts as DefaultValue too, just like a missing one.
    return Value(name).empty() ? ValueSource::DefaultValue : ValueSource::RemoteValue;
}

std::string LocalRemoteSettings::Value(std::string_view name) const {
    const Json& value = active_[name];
    // Text is returned without the quotes that Dump would add; a number 5 becomes "5", and null
    // becomes empty.
    return value.IsNull() ? "" : value.IsText() ? value.As<std::string>() : value.Dump();
}
