#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace ZEB {

// A failure that a service caught at its boundary, with the name of the service in front.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    // From any thread.
    static void Log(std::string_view prefix, const std::exception& e);

    const std::string& StackTrace() const { return trace_; }

private:
    std::string trace_;
};

namespace Utils {

inline void LogException(const std::exception& e, std::string_view prefix) {
    CatchedException::Log(prefix, e);
}

// Runs `work`; a failure is logged under `prefix` and gives false.
template <class Work>
bool Attempt(std::string_view prefix, Work&& work) {
    try {
        work();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        LogException(e, prefix);
        return false;
    }
}

} // namespace Utils
} // namespace ZEB
