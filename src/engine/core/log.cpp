/*
 * Passes a message to standard error, if echo is on, and then to the listeners, all on the writing
 * thread. One mutex guards the echo flag, the listener list and the delivery itself. Exceptions
 * are turned into text first and then take the same path through Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/core/strings.h"

namespace {

struct LogStream {
    // Recursive, so that a listener that logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    Event<const LogMessage&> written;
    bool echo = true;
};

void Echo(const LogMessage& message) {
    // Indexed by LogLevel, so the order must match the enum.
    constexpr const char* kLabels[] = {"", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}{}{}\n", kLabels[static_cast<int>(message.level)], message.text,
                                         message.trace.empty() ? "" : "\n    in ", message.trace);
    std::fputs(line.c_str(), stderr);
}

} // namespace

void Log::Exception(const std::exception& error, std::string where) {
    Write({LogLevel::Exception, TypeName(typeid(error)) + ": " + error.what(), std::move(where)});
}

void Log::Write(const LogMessage& message) {
    // Without Globals there is no stream to lock, so the message goes straight to standard error.
    if (!Globals::Exist()) return Echo(message);
    auto& stream = Global<LogStream>();
    const std::scoped_lock lock(stream.mutex);
    if (stream.echo) Echo(message);
    stream.written(message);
}

void Log::AddListener(Listener listener) {
    auto& stream = Global<LogStream>();
    const std::scoped_lock lock(stream.mutex);
    stream.written += std::move(listener);
}

void Log::RemoveListener(const Listener& listener) {
    auto& stream = Global<LogStream>();
    const std::scoped_lock lock(stream.mutex);
    stream.written -= listener;
}

void Log::SetEcho(bool echo) {
    auto& stream = Global<LogStream>();
    const std::scoped_lock lock(stream.mutex);
    stream.echo = echo;
}
