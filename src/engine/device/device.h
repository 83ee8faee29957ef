#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/number_format.h"
#include "engine/device/device_profile.h"

// What the application asks of the system around it. A host fills in what it can do; the rest does nothing.
struct SystemServices {
    Callback<void(const std::string& address)> openLink;
    Callback<void(const std::string& path)> playVideo;
    Callback<void(const std::string& text)> copyToClipboard;
    std::string graphicsName = "none";
    std::string graphicsInterface = "none";
};

// The device and the application's place on it.
class Device {
public:
    static constexpr std::string_view kProductName = "Gearyard";
    static constexpr std::string_view kAppId = "org.gearyard.game";
    static std::string_view AppVersion();
    // The engine's own, which moves with what it offers rather than with the game.
    static constexpr std::string_view kEngineVersion = "2.1.0";

    // The host may change it at any time, so read it when it is needed.
    static DeviceProfile& Profile();
    static SystemServices& System();

    static bool IsMobile() { return Profile().platform != Platform::Desktop; }
    static bool Online() { return Profile().reachability != Reachability::None; }
    // The language's name in English, such as "Russian", or "Unknown".
    static std::string_view LanguageName();
    // How numbers are written for the player: by the device's language, as the device's own screens write
    // them.
    static const NumberFormat& Culture() { return NumberFormat::Of(Profile().language); }

    // Hands a web, mail or store address to the system. Anything else is refused with a warning.
    static void OpenLink(const std::string& address);
};
