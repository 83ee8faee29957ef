/*
 * Declares the static calls that report how the start went; TrackInitStart belongs first, since
 * stage reports count their time from it.
 */
#pragma once

#include <string>

// Reports the stages of the attribution service's start, straight to the analytics service.
class TenjinSdkInitTracker {
public:
    static constexpr std::string_view InitEventName = "Tenjin_sdk_init";
    static constexpr std::string_view ErrorEventName = "Tenjin_sdk_error";

    static void TrackInitStart();
    static void TrackInitComplete() { TrackCustomStage("init", "success", "Ok"); }
    // The error text travels as the event's message, in the place where start and success put
    // "Ok".
    static void TrackInitFail(const std::string& errorMessage) {
        TrackCustomStage("init", "fail", errorMessage);
    }
    static void TrackCustomStage(const std::string& stage, const std::string& status,
                                 const std::string& message);
    static void TrackError(const std::string& stage, const std::string& status, const std::string& message);
};
