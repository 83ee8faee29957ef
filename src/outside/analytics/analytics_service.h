#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/task.h"

// Where analytics events go.
class AnalyticsService {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };
    using Parameters = std::vector<Parameter>;

    static constexpr std::string_view kAvailable = "Available";

    virtual ~AnalyticsService() = default;

    // Whether the service, and the remote settings that come with it, can run here: kAvailable, or why not.
    virtual Completion<std::string> CheckDependencies() = 0;
    virtual void Send(std::string_view event, const Parameters& parameters = {}) = 0;
    // Tells this run of the application from others.
    virtual std::uint64_t SessionId() const = 0;
};
