/*
 * Writes log messages under the tag of a channel. Plain messages pass only if the channel is
 * enabled, while warnings, errors and exceptions skip that check. A choice made at run time
 * decides first; without one, the settings or the kind of build do.
 */
#include "framework/services/devmenu/zeb_debug.h"

#include <array>
#include <optional>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB::Utility {
namespace {

// Indexed by the value of ZEBDebug, so the order must follow the enum; a value beyond the end
// makes at() throw.
constexpr std::array kChannelNames = {"Game",         "ADS", "Audio",       "Analytics",
                                      "AssetBundles", "5",   "SceneLoader", "Localization"};

struct DebugChoices : std::array<std::optional<bool>, kChannelNames.size()> {};

std::optional<bool>& Choice(ZEBDebug type) {
    return Global<DebugChoices>().at(static_cast<std::size_t>(type));
}

} // namespace

void ZEBDebugExtensions::Log(std::string_view message) const {
    if (IsEnabled()) ::Log::Info("{}{}", GetTag(), message);
}

void ZEBDebugExtensions::Log(const std::type_info& target, std::string_view message) const {
    Log(TypeName(target).append(message));
}

void ZEBDebugExtensions::Warning(std::string_view message) const {
    ::Log::Warning("{}{}", GetTag(), message);
}
void ZEBDebugExtensions::Error(std::string_view message) const { ::Log::Error("{}{}", GetTag(), message); }

void ZEBDebugExtensions::Exception(std::string_view message, const std::exception& e) const {
    Utils::LogException(e, GetTag().append(message));
}

bool ZEBDebugExtensions::IsEnabled() const {
    // Three states: empty falls through to the defaults below, while false is a choice as well and
    // silences a channel that they would enable.
    if (const std::optional<bool> choice = Choice(type_)) return *choice;
    switch (type_) {
        case ZEBDebug::Audio: return ZEBSettings::settings().audio_controller_debug;
        case ZEBDebug::SceneLoader: return ZEBSettings::settings().scene_loader_debug;
        case ZEBDebug::Game:
        case ZEBDebug::ADS:
        case ZEBDebug::AssetBundles:
        case ZEBDebug::Localization: return Device::Profile().developmentBuild;
        default: return false;
    }
}

void ZEBDebugExtensions::SetEnabled(bool debugLogMode) const { Choice(type_) = debugLogMode; }

std::string ZEBDebugExtensions::GetTag() const {
    return fmt::format("ZEB {} ► ", kChannelNames.at(static_cast<std::size_t>(type_)));
}

void ZEBDebugExtensions::AddDebugToggleToHiddenMenu(Ref<Object> parent) {
    CanvasConstructor::AddToggle(parent, "Debug ZEB", Choice(ZEBDebug::Game).value_or(false),
                                 [](CanvasConstructor::ChangeToggle&, bool on) {
                                     // Acts on every channel, although the toggle's first state is
                                     // read from Game alone. Off clears the choices instead of
                                     // storing false, so each channel returns to its default, and
                                     // in a development build Game goes on logging.
                                     Global<DebugChoices>().fill(on ? std::optional(true) : std::nullopt);
                                 });
}

} // namespace ZEB::Utility
