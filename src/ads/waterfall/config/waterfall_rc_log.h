/*
 * Passes a stage name and its named fields through Build and hands the finished line to the log at
 * a chosen level. Verbose asks IsVerbose first and then takes the path of Info, so its lines carry
 * the Info level. A Field makes text of its value as it is constructed, which lets Build work on
 * strings alone.
 */
#pragma once

#include <initializer_list>

#include "ads/waterfall/config/remote_params.h"
#include "engine/core/log.h"

namespace JEP::Waterfall::RemoteConfig {

// The log of how the ad configuration was come by, one line a stage:
// [JEP.Waterfall.RC] | stage=apply | result=ok | source=remote
class WaterfallRcLog {
public:
    static constexpr std::string_view Prefix = "[JEP.Waterfall.RC]";
    static constexpr std::string_view FieldSep = " | ";
    static constexpr std::size_t PreviewMaxLen = 96;

    struct Field {
        // The value is formatted here, but the name is kept as a view, so its characters must
        // outlive the Field. A literal does.
        template <class Value>
        Field(std::string_view name, const Value& text) : key(name), value(fmt::format("{}", text)) {}
        // An optional string prefers this overload to the template, which keeps a missing value
        // apart from an empty one.
        Field(std::string_view name, std::optional<std::string> text) : key(name), value(std::move(text)) {}

        std::string_view key;
        std::optional<std::string> value;
    };
    using Fields = std::initializer_list<Field>;

    static void Info(std::string_view stage, Fields fields) {
        Log::Write({LogLevel::Info, Build(stage, fields)});
    }
    static void Warning(std::string_view stage, Fields fields) {
        Log::Write({LogLevel::Warning, Build(stage, fields)});
    }
    static void Error(std::string_view stage, Fields fields) {
        Log::Write({LogLevel::Error, Build(stage, fields)});
    }
    static void Verbose(std::string_view stage, Fields fields) {
        // The caller has formatted the fields by now, so a false IsVerbose saves the line and not
        // that work.
        if (IsVerbose()) Info(stage, fields);
    }
    static bool IsVerbose();

    static std::string Build(std::string_view stage, Fields fields);
    // True for text that would blur the bounds between fields: a=b needs quotes, while remote and
    // an empty text do not.
    static bool NeedsQuotes(std::string_view text) {
        return text.find_first_of(" |=\"{}\n\r\t") != text.npos;
    }
    static std::string Quote(std::string_view text);
    static std::string MakePreview(std::string_view json, std::size_t maxLen);
    // The result may point into the argument, so it must not be kept longer than that.
    static std::string_view OrEmpty(std::string_view text) { return text.empty() ? "(empty)" : text; }

    static std::string FormatStatus(const std::optional<RemoteParams::AdFormat>& format);
    static void LogSummary(std::string_view source, const RemoteParams::RemoteConfigData* record);
};

// Prints a configuration: whole in a development build, otherwise a sample.
class LogConfig {
public:
    static void Show(const RemoteParams::RemoteConfigData* record);
    static void ShowFull(const RemoteParams::RemoteConfigData& record);
    static void ShowSample(const RemoteParams::RemoteConfigData& record);

private:
    static std::string LogFormat(std::string_view name, const std::optional<RemoteParams::AdFormat>& format);
    static void AppendCountrySample(const RemoteParams::AdFormat& format, std::string_view name,
                                    std::string_view country);
    static std::string FormatUnitSample(const UnitScores& units);
};

} // namespace JEP::Waterfall::RemoteConfig
