/*
 * Derives a version number, store links and an icon path from the device profile and the project
 * settings. The link methods build on each other: the alias goes into the store address, which
 * then gets the campaign data. An empty result at one step passes through the later ones as an
 * empty string.
 */
#include "framework/core/settings/const_settings.h"

#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/device/application_info.h"

namespace ZEB {

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Device::AppVersion()); }
std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Device::Profile().platform); }

// On iOS the store goes by a track id, which comes from the current listing and counts only if its
// bundle id is this application's. Until then the alias is empty, and GetMarketURL() logs an error
// and returns an empty link.
std::string ConstSettings::GetApplicationAlias(Platform platform) {
    if (platform != Platform::IOS) return std::string(Device::kAppId);
    const ApplicationInfoPtr listing = ApplicationInfo::GetCurrent();
    return listing && listing->bundleId == Device::kAppId ? listing->trackId : "";
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Device::Profile().platform) {
        case Platform::Android: return fmt::format("market://details?id={}", app_alias);
        case Platform::IOS:
            return fmt::format("{}{}", ZEBSettings::settings().app_store_page_prefix, app_alias);
        default: return {};
    }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign) {
    std::string url = GetMarketURL(app_alias);
    // Only the Android link carries a referrer; the others are returned unchanged.
    if (url.empty() || utm_source.empty() || Device::Profile().platform != Platform::Android) return url;
    // The whole campaign text is the value of the single parameter "referrer", so its inner "="
    // and "&" are written as %3D and %26. Source "a" and medium "b" give
    // "&referrer=utm_source%3Da%26utm_medium%3Db". The values are appended as they stand.
    url.append("&referrer=utm_source%3D").append(utm_source);
    if (!utm_medium.empty()) url.append("%26utm_medium%3D").append(utm_medium);
    if (!utm_campaign.empty()) url.append("%26utm_campaign%3D").append(utm_campaign);
    return url;
}

std::string ConstSettings::GetApplicationMarketURL() {
    return GetUTMLink(GetApplicationAlias(), "OpenSelf", "zeb_referral");
}

std::optional<std::filesystem::path> ConstSettings::GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return std::nullopt;
    const std::filesystem::path folder = Application::DataDir() / cacheIconsFolder;
    if (!Utils::Attempt("Create storage icon", [&] { std::filesystem::create_directories(folder); }))
        return std::nullopt;
    // Only the part before the first slash names the file: "game/extra" gives "game.png". The
    // ending is appended, not replaced, so "com.a.b" keeps its last part and gives "com.a.b.png".
    return folder / std::string(alias.substr(0, alias.find('/'))).append(".png");
}

} // namespace ZEB
