/*
 * Passes vibration commands to the phone's plugin, as long as the platform is right, the player's
 * setting is on and the last call did not fail. One shared state holds the setting and that
 * failure for all the static methods.
 */
#include "framework/services/audio/vibration.h"

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "outside/phone/phone_bridge.h"

namespace ZEB {
namespace {

struct VibrationState {
    bool enabled = Prefs::GetInt(Vibration::settings_enabled, 1) == 1;
    bool unreachable = false;
    Event<bool> onEnabled;
};

VibrationState& State() { return Global<VibrationState>(); }

} // namespace

bool Vibration::IsEnabled() { return State().enabled && !State().unreachable; }
Event<bool>& Vibration::OnVibroEnabled() { return State().onEnabled; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Prefs::SetInt(settings_enabled, enabled);
        NextFrameCall::SavePrefs();
    }
    State().enabled = enabled;
    Utils::Attempt("Vibration", [enabled] { OnVibroEnabled()(enabled); });
}

void Vibration::CallNative(std::string_view method, const Json::List& args) {
    if (!IsAllowPlatform(Device::Profile().platform) || !IsEnabled()) return;
    // After a failure IsEnabled returns false, so the check above stops later calls from reaching
    // the plugin; the player's own setting is left as it was.
    State().unreachable =
        !Utils::Attempt(fmt::format("Vibration: {} class not found!\n", PhoneBridge::kVibration),
                        [&] { Service<PhoneBridge>().CallStatic(PhoneBridge::kVibration, method, args); });
}

} // namespace ZEB
