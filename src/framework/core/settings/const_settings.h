#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device_profile.h"

namespace ZEB {

// The framework's constants, and links to the stores.
class ConstSettings {
public:
    static constexpr std::string_view version = "7.11.0";
    static constexpr std::string_view cacheIconsFolder = "ZEBPromo";

    // The digits of a version as one number: 1.0.9 gives 109. A text without a usable number gives 1.
    static std::uint32_t GetVersionNumber(std::string_view version_str);
    static std::uint32_t GetVersionNumber();

    // What the platform's store knows this application by.
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(Platform platform);
    // Empty where there is no store.
    static std::string GetMarketURL(std::string_view app_alias);
    static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                  std::string_view utm_medium = {}, std::string_view utm_campaign = {});
    static std::string GetApplicationMarketURL();

    static std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias);
};

} // namespace ZEB
