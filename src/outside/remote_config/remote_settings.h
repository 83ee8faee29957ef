#pragma once

#include <string>

#include "engine/core/task.h"

// Named texts that are changed on a server. What was fetched counts only once it is activated, and what was
// activated lasts between runs.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    // A fetch that comes sooner than `minimumInterval` after the last is skipped. A time-out of 0 is the
    // service's own.
    virtual void Configure(std::chrono::milliseconds minimumInterval, std::chrono::milliseconds timeout) = 0;
    // These tell whether new values were activated, or fail.
    virtual Completion<bool> Activate() = 0;
    virtual Completion<bool> FetchAndActivate() = 0;

    // Empty for a name that has no value.
    virtual std::string Value(std::string_view name) const = 0;
};
