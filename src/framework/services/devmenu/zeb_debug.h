#pragma once

#include <string>
#include <string_view>

#include "framework/core/host/catched_exception.h"

class Object;

namespace ZEB::Utility {

// The channels of the framework's log. Number 5 is reserved.
enum class ZEBDebug { Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization };

// Writes on one channel. Plain lines appear only while it is enabled, everything else always.
class ZEBDebugExtensions {
public:
    constexpr explicit ZEBDebugExtensions(ZEBDebug type) : type_(type) {}

    void Log(std::string_view message) const;
    // With the name of the target's class in front.
    void Log(const std::type_info& target, std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;
    void Exception(std::string_view message, const std::exception& e) const;
    // Runs `work`; a failure is logged as an exception with `message` and gives false.
    template <class Work>
    bool Attempt(std::string_view message, Work&& work) const {
        return Utils::Attempt(GetTag().append(message), std::forward<Work>(work));
    }

    bool IsEnabled() const;
    // Overrides the channel's default for as long as the application runs.
    void SetEnabled(bool debugLogMode) const;
    std::string GetTag() const;

    // One switch for all channels. Off puts each back to its default.
    static void AddDebugToggleToHiddenMenu(Ref<Object> parent);

private:
    ZEBDebug type_;
};

inline constexpr ZEBDebugExtensions kAudioLog(ZEBDebug::Audio);
inline constexpr ZEBDebugExtensions kAnalyticsLog(ZEBDebug::Analytics);
inline constexpr ZEBDebugExtensions kBundlesLog(ZEBDebug::AssetBundles);
inline constexpr ZEBDebugExtensions kSceneLog(ZEBDebug::SceneLoader);
inline constexpr ZEBDebugExtensions kLocalizationLog(ZEBDebug::Localization);

} // namespace ZEB::Utility
