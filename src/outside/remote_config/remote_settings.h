#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/task.h"

// Named texts that are changed on a server. What was fetched counts only once it is activated, and what was
// activated lasts between runs.
class RemoteSettings {
public:
    // How the last fetch ended. A fetch that is throttled ends without values, and without a fault.
    enum class FetchStatus { NoFetchYet, Success, Failure, Throttled };
    // Where a value comes from: defaults set in the game, none at all (an empty text), or the server.
    enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

    static constexpr std::string_view NameOf(FetchStatus status) {
        constexpr std::array<std::string_view, 4> kNames{"NoFetchYet", "Success", "Failure", "Throttled"};
        return kNames.at(static_cast<std::size_t>(status));
    }
    static constexpr std::string_view NameOf(ValueSource source) {
        constexpr std::array<std::string_view, 3> kNames{"StaticValue", "DefaultValue", "RemoteValue"};
        return kNames.at(static_cast<std::size_t>(source));
    }

    virtual ~RemoteSettings() = default;

    // A fetch that comes sooner than `minimumInterval` after the last is skipped. A time-out of 0 is the
    // service's own.
    virtual void Configure(std::chrono::milliseconds minimumInterval, std::chrono::milliseconds timeout) = 0;
    // These tell whether new values were activated, or fail.
    virtual Completion<bool> Activate() = 0;
    virtual Completion<bool> FetchAndActivate() = 0;
    // Asks the server every time, and keeps what it brings for Activate. Fails on a fault.
    virtual Completion<FetchStatus> Fetch() = 0;

    // Empty for a name that has no value.
    virtual std::string Value(std::string_view name) const = 0;
    virtual ValueSource Source(std::string_view name) const = 0;
};
