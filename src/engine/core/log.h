#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/core/callback.h"

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level;
    std::string text;
    std::string trace; // where it happened, as far as that is known
};

// The application's stream of messages. Any thread may write; listeners run on the thread that wrote, one
// at a time, so they must not belong to a Tracked target.
class Log {
public:
    using Listener = Callback<void(const LogMessage&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
    }
    static void Exception(const std::exception& error, std::string where);
    static void Write(const LogMessage& message);

    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);
    // Whether messages also go to standard error, as they do at first.
    static void SetEcho(bool echo);
};

// Something without which the game cannot run. Its message is one line that says what is wrong and what to
// do; nothing but `main` stops it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `work`, logging an exception instead of passing it on. `where` is a text, or a function that makes
// one.
template <class Where, class Work>
bool Guarded(const Where& where, Work&& work) {
    try {
        work();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        if constexpr (std::is_invocable_v<Where>) Log::Exception(error, where());
        else Log::Exception(error, std::string(where));
        return false;
    }
}
