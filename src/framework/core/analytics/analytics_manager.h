#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/host/atomic_event.h"
#include "framework/core/utility/enum_names.h"

class Scene;

namespace ZEB {

// The framework's own events, each sent under its enumerator's name.
enum class AnalyticsEvents {
    StartApplication,
    CloseApplication,
    LogScreen,
    Promo,
    VersionApplication,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer,
    Notification,
};
std::span<const Enumerator<AnalyticsEvents>> Enumerators(AnalyticsEvents);

// The one way in for analytics events. It checks them and hands them to the providers, on phones only.
class AnalyticsManager {
public:
    using Value = std::variant<std::string, int, float, bool>;
    using Fields = std::vector<std::pair<std::string, Value>>;           // in order, each name once
    using EventHandler = AtomicEvent<const std::string&, const Fields&>; // any thread may subscribe
    using ScreenViewHandler = AtomicEvent<std::string&, Ref<Scene>>;     // any thread may subscribe

    // An event's name, given as a text or as an enumerator.
    struct Name : std::string {
        Name(std::convertible_to<std::string_view> auto const& name) : std::string(std::string_view(name)) {}
        Name(AnalyticsEvents name) : std::string(NameOf(name)) {}
    };

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr std::size_t event_name_limit = 40;
    static constexpr const char* default_field_name = "message";

    static EventHandler& OnLogEvent();
    // Lets a subscriber rename the screen of a scene change, or drop it by emptying the name.
    static ScreenViewHandler& OnScreenViewLog();
    // Above 0, it is appended to the names of screens.
    static int& game_mode();

    static void Log(const Name& event_name, const Fields& fields = {});
    static void Log(const Name& event_name, std::string_view value);
    static void Log(const Name& event_name, std::string field_name, Value value);
    // With a message such as "level:3;mode:easy".
    static void LogEvent(const Name& event, std::string_view message) {
        Log(event, ConvertStringToFieldss(message));
    }
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

    // Of a key that is repeated, the last value wins.
    static Fields ConvertStringToFieldss(std::string_view message);
    static std::string ConvertFieldsToString(const Fields& fields);
};

} // namespace ZEB
