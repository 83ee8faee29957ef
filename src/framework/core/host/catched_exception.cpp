/*
 * Wraps a caught exception in a message with a prefix and its type, and logs it with the prefix as
 * its trace.
 */
#include "framework/core/host/catched_exception.h"

#include "engine/core/strings.h"

namespace ZEB {

// Through the reference, typeid gives the type that was thrown, not std::exception.
CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, TypeName(typeid(e)), e.what())),
      trace_(fmt::format("{}\n^^^", prefix)) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    const CatchedException wrapped(prefix, e);
    ::Log::Write({LogLevel::Exception, wrapped.what(), wrapped.StackTrace()});
}

} // namespace ZEB
