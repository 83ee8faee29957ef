/*
 * Fetches the remote values in a routine that starts with the object, and converts their texts on
 * each read. Reads do not wait for the fetch; whoever needs fresh values registers a receiver,
 * which is called once after both steps have ended.
 */
#include "framework/services/remote/config_service.h"

#include "framework/core/scheduling/next_frame_call.h"
#include "outside/remote_config/remote_settings.h"
#include "outside/service.h"

namespace ZEB::FirebaseServices {

ConfigService::ConfigService()
    : remote_(Service<RemoteSettings>()), fetch_(Global<Scheduler>().Start(Fetch(), this)) {}

// A step that fails leaves the values as they were, which is all that a reader needs to know.
Routine ConfigService::Fetch() {
    for (const auto step : {&RemoteSettings::Activate, &RemoteSettings::FetchAndActivate}) {
        // The outcome is awaited but not examined, so the second step runs even if the first one
        // fails. The result lives in the routine's frame, which keeps the reference in the lambda
        // valid during the wait.
        const Completion<bool> result = (remote_.*step)();
        co_await Until([&] { return result.Done(); });
    }
    // The list is emptied as it is taken, so each receiver is queued once.
    for (Action& receiver : std::exchange(receivers_, {})) NextFrameCall::Add(std::move(receiver));
}

std::string ConfigService::GetString(std::string_view key) const { return remote_.Value(key); }

int ConfigService::GetInt(std::string_view key) const {
    if (const auto number = ParseNumber<int>(GetString(key))) return *number;
    throw std::invalid_argument(fmt::format("The remote value {} is no whole number.", key));
}

bool ConfigService::GetBool(std::string_view key) const {
    const std::string text = ToLower(GetString(key));
    const auto isOneOf = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::find(words, text) != words.end();
    };
    if (isOneOf({"1", "true", "t", "yes", "y", "on"})) return true;
    // An empty text reads as false here, while GetInt throws for it.
    if (isOneOf({"0", "false", "f", "no", "n", "off", ""})) return false;
    throw std::invalid_argument(fmt::format("The remote value {} is neither true nor false.", key));
}

std::optional<Json> ConfigService::GetDictionary(std::string_view key) const {
    const std::optional<Json> value = Json::TryParse(GetString(key));
    // Does not throw: text that is not JSON, or JSON such as a bare number, gives an empty
    // optional.
    return value && value->IsRecord() ? value : std::nullopt;
}

} // namespace ZEB::FirebaseServices
