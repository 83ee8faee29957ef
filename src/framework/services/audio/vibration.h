#pragma once

#include "engine/core/event.h"
#include "engine/device/device_profile.h"

namespace ZEB {

// The phone's vibrator, and the player's choice whether to use it. Once its plugin has failed, it stays off.
class Vibration {
public:
    static constexpr std::string_view settings_enabled = "vibroEnabled";

    static void Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", Json::List{Json(milliseconds)}); }
    static void VibratePattern(const std::vector<std::int64_t>& pattern) {
        CallNative("VibratePattern", Json::List{Json(pattern)});
    }
    static void Cancel() { CallNative("Stop", {}); }

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static Event<bool>& OnVibroEnabled();
    static bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }

private:
    static void CallNative(std::string_view method, const Json::List& args);
};

} // namespace ZEB
