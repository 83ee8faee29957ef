/*
 * Checks analytics events, hands them to the subscribed providers, and converts fields to text and
 * back. The shorter forms of Log end in the one that takes Fields, which checks the name and the
 * platform. A scene change reaches AnalyticsRouter, which builds a screen name, lets subscribers
 * edit it and logs it along the same path.
 */
#include "framework/core/analytics/analytics_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB {
namespace {

using Utility::kAnalyticsLog;

struct AnalyticsRouter {
    AnalyticsRouter() { World::ActiveSceneChanged() += {this, &AnalyticsRouter::LogScreen}; }

    void LogScreen(Ref<Scene>, Ref<Scene> scene) {
        std::string name = scene->Name();
        if (name == "None") return;
        // In mode 2 a scene "Level" becomes "Level_2"; a mode of 0 or less adds nothing.
        if (gameMode > 0) name += fmt::format("_{}", gameMode);
        // Handlers get the local name by reference, with the mode already appended, and what they
        // leave in it is what is logged below.
        kAnalyticsLog.Attempt("OnScreenViewLog",
                              [&] { Global<AnalyticsManager::ScreenViewHandler>()(name, scene); });
        if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
    }

    int gameMode = 0;
};

// Gives "3" as an int, "2.5" as a float and "easy" as text. A minus sign is outside the accepted
// characters, so "-5" stays text. Digits without a point that do not fit an int stay text too,
// rather than being rounded to a float.
AnalyticsManager::Value ParseValue(std::string_view text) {
    if (text.find_first_not_of("0123456789.") == text.npos) {
        if (const auto whole = ParseNumber<int>(text)) return *whole;
        if (const auto real = ParseNumber<float>(text); real && Contains(text, ".")) return *real;
    }
    return std::string(text);
}

// Keeps each key once and in its first place: "a:1;b:2;a:3" gives a = 3, then b = 2.
void Put(AnalyticsManager::Fields& fields, const std::string& key, AnalyticsManager::Value value) {
    const auto held = std::ranges::find(fields, key, &AnalyticsManager::Fields::value_type::first);
    if (held == fields.end()) fields.emplace_back(key, std::move(value));
    else held->second = std::move(value);
}

} // namespace

// The enumerators' values have gaps, so each is paired with its name instead of being used as an
// index. A new enumerator needs its entry here, as events are sent under these names.
std::span<const Enumerator<AnalyticsEvents>> Enumerators(AnalyticsEvents) {
    using enum AnalyticsEvents;
    static constexpr Enumerator<AnalyticsEvents> kAll[] = {{StartApplication, "StartApplication"},
                                                           {CloseApplication, "CloseApplication"},
                                                           {LogScreen, "LogScreen"},
                                                           {Promo, "Promo"},
                                                           {VersionApplication, "VersionApplication"},
                                                           {Custom, "Custom"},
                                                           {LevelComplete, "LevelComplete"},
                                                           {DownloadFromServer, "DownloadFromServer"},
                                                           {Notification, "Notification"}};
    return kAll;
}

// The router follows scene changes from the first use on the main thread; the engine's event is not one that
// other threads may touch, so the subscribers are kept apart from it.
AnalyticsManager::EventHandler& AnalyticsManager::OnLogEvent() {
    if (Application::OnMainThread()) Global<AnalyticsRouter>();
    return Global<EventHandler>();
}
AnalyticsManager::ScreenViewHandler& AnalyticsManager::OnScreenViewLog() {
    if (Application::OnMainThread()) Global<AnalyticsRouter>();
    return Global<ScreenViewHandler>();
}
// Makes the router without asking which thread it is on, so it belongs on the main thread.
int& AnalyticsManager::game_mode() { return Global<AnalyticsRouter>().gameMode; }

void AnalyticsManager::Log(const Name& event_name, const Fields& fields) {
    auto& providers = OnLogEvent();
    // A name of 40 characters passes and one of 41 is refused. The check comes before the
    // platform's, so a bad name is reported on a desktop as well, where a good one is dropped
    // without a word.
    if (event_name.empty() || CharacterCount(event_name) > event_name_limit) {
        kAnalyticsLog.Error(fmt::format("Invalid parameter name: Param names can be 1..{} characters long!",
                                        event_name_limit));
    } else if (Device::IsMobile()) {
        kAnalyticsLog.Attempt("Log Event", [&] { providers(event_name, fields); });
    }
}

void AnalyticsManager::Log(const Name& event_name, std::string_view value) {
    // An empty value sends the event without fields, not with an empty "message".
    if (value.empty()) Log(event_name);
    else Log(event_name, default_field_name, std::string(value));
}

void AnalyticsManager::Log(const Name& event_name, std::string field_name, Value value) {
    Log(event_name, Fields{{std::move(field_name), std::move(value)}});
}

// Empty parts are dropped before counting. A piece with one part left goes under "message" as
// plain text, so a lone "5" is not made a number. With more, the first is the key and the second
// the value: "score: 2.5;won" gives score = 2.5 and message = "won".
AnalyticsManager::Fields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    Fields fields;
    for (const std::string& piece : Split(message, field_separator)) {
        std::vector<std::string> parts = Split(piece, value_separator);
        std::erase(parts, "");
        if (parts.size() == 1) Put(fields, default_field_name, parts[0]);
        else if (parts.size() > 1) Put(fields, parts[0], ParseValue(Trim(parts[1])));
    }
    return fields;
}

// Writes level = 3 and won = true as "level:3;won:true". Types are not marked, so reading that
// back gives the number 3 but the text "true".
std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += key + value_separator +
                std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
    return text;
}

} // namespace ZEB
