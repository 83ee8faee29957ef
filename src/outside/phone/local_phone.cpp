/*
 * Answers calls to the phone's plugins by class and method name. A call does its work at once, or
 * starts a routine on the scheduler that answers later through the listener. The settings are read
 * afresh on each call and handed to the routine as its own copy, so changing them does not alter
 * an answer already under way.
 */
#include "outside/phone/local_phone.h"

#include "engine/core/scheduler.h"
#include "engine/device/device.h"

namespace {

struct PhoneSettings {
    std::vector<std::string> missingPlugins; // by class
    float delay = 0;                         // seconds to an answer, and between reports of progress
    bool reviewFails = false;
    std::int64_t updateBytes = 0; // 0 when the game is up to date
};

void FromJson(const Json& json, PhoneSettings& settings) {
    json.Read("missingPlugins", settings.missingPlugins);
    json.Read("delay", settings.delay);
    json.Read("reviewFails", settings.reviewFails);
    json.Read("updateBytes", settings.updateBytes);
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Routine Review(PhoneSettings settings, PhoneBridge::Listener listener) {
    co_await UnscaledSeconds(settings.delay);
    listener(settings.reviewFails ? "onFailed" : "onComplete", {});
}

// A store would restart the game after the download. There is none here, so the game goes on as it is.
Routine Update(PhoneSettings settings, PhoneBridge::Listener listener) {
    constexpr int kReports = 4;
    co_await UnscaledSeconds(settings.delay);
    if (settings.updateBytes > 0) {
        listener("onBeginLoadAppUpdate", Json::List{Json(settings.updateBytes)});
        for (int report = 1; report <= kReports; ++report) {
            // Dividing first keeps each product within updateBytes: 1000 bytes are reported as
            // 250, 500, 750 and 1000.
            listener("onLoadProgressAppUpdated", Json::List{Json(settings.updateBytes / kReports * report)});
            co_await UnscaledSeconds(settings.delay);
        }
    }
    // Sent on both paths, and the only report when updateBytes is 0.
    listener("onSkippedAppUpdate", {});
}

} // namespace

Json LocalPhone::CallStatic(std::string_view className, std::string_view method, const Json::List& arguments,
                            Listener listener) {
    const auto settings = ServiceSettings<PhoneSettings>("phone");
    // A plugin listed as missing makes each test below fail, so the call ends in the same
    // exception as an unknown name.
    const bool present = std::ranges::count(settings.missingPlugins, className) == 0;
    const auto is = [&](std::string_view plugin, std::string_view name) {
        return present && className == plugin && method == name;
    };

    if (is(kLocale, "getDisplayLanguage")) return Device::LanguageName();
    if (is(kVibration, "Vibrate")) vibration_ = {arguments.at(0).As<std::int64_t>()};
    else if (is(kVibration, "VibratePattern")) vibration_ = arguments.at(0).As<std::vector<std::int64_t>>();
    else if (is(kVibration, "Stop")) vibration_.clear();
    else if (is(kReview, "launch")) Global<Scheduler>().Start(Review(settings, std::move(listener)), this);
    else if (is(kUpdate, "check")) Global<Scheduler>().Start(Update(settings, std::move(listener)), this);
    else throw std::runtime_error(fmt::format("The phone has no {}.{}", className, method));
    return {};
}
