/*
 * Gives the game one call per analytics event and keeps event and field names in one place. Every
 * call ends in the router's Log, either directly or through one of the small helpers.
 */
#pragma once

#include "engine/core/log.h"
#include "framework/core/analytics/analytics_manager.h"

// The game's analytics events.
class AnalyticsCollector {
    using Router = ZEB::AnalyticsManager;

public:
    // These names are sent as they are, upper case included, so a changed one counts as a
    // different event.
    static constexpr std::string_view CONVEER_TAKE_EVENT_NAME = "conveer_take";
    static constexpr std::string_view CONVEER_SET_EVENT_NAME = "conveer_set";
    static constexpr std::string_view GET_IN_CAR_EVENT_NAME = "get_in_car";
    static constexpr std::string_view WELDING_START_EVENT_NAME = "conveer_welding_start";
    static constexpr std::string_view WELDING_END_EVENT_NAME = "conveer_welding_finish";
    static constexpr std::string_view SELL_CAR_EVENT_NAME = "Sell_car";

    // A screen message.
    static void SaveAnalytics(std::string message) {
        // The message goes under the default field name, which is where the Firebase sender looks
        // for the screen's name.
        Router::Log(ZEB::AnalyticsEvents::LogScreen, Router::default_field_name, std::move(message));
    }
    static void SaveAnalytics(std::string_view eventName, const Router::Fields& data) {
        Router::Log(eventName, data);
    }
    static void SendLogMessage(std::string_view eventName) { Router::Log(eventName); }

    static void TakeConveerDetailLog(std::string itemName) {
        Router::Log(CONVEER_TAKE_EVENT_NAME, "item", std::move(itemName));
    }
    static void ActionWithConveerDetailLog(std::string itemName, bool result) {
        // The result stays a bool in the field; how it is written is left to the receiver.
        SaveAnalytics(CONVEER_SET_EVENT_NAME, {{"item", std::move(itemName)}, {"action", result}});
    }
    static void GetInCarLog() { SendLogMessage(GET_IN_CAR_EVENT_NAME); }
    static void WeldingStartLog() { SendLogMessage(WELDING_START_EVENT_NAME); }
    static void WeldingFinishLog(bool result) { Router::Log(WELDING_END_EVENT_NAME, "result", result); }
    static void SellCarLog() {
        SendLogMessage(SELL_CAR_EVENT_NAME);
        // Goes to the game's log in addition to the event sent above.
        Log::Info("LOG: {}", SELL_CAR_EVENT_NAME);
    }
};
