#pragma once

#include "engine/core/callback.h"
#include "outside/service.h"

// The way to the phone's own code: the static methods of its plugins, by name.
class PhoneBridge {
public:
    // How a plugin answers later, by the name of an operation. It may do so on a thread of its own, so a
    // listener must not belong to a Tracked target.
    using Listener = Callback<void(std::string_view operation, const Json::List& arguments)>;

    static constexpr std::string_view kLocale = "java/util/Locale";
    static constexpr std::string_view kVibration = "com.zebplugins.nativevibration.Vibration";
    static constexpr std::string_view kReview = "com.zebplugins.review.AppReviewBridge";
    static constexpr std::string_view kUpdate = "com.zebplugins.appupdate.AppUpdateBridge";

    virtual ~PhoneBridge() = default;

    // Throws when there is no such class or method, or when it fails.
    virtual Json CallStatic(std::string_view className, std::string_view method,
                            const Json::List& arguments = {}, Listener listener = {}) = 0;
};
