#pragma once

#include <optional>
#include <string>

#include "engine/device/device_profile.h"
#include "framework/services/localization/language.h"

struct BundleHash;

namespace ZEB {

// Where a piece of content lies: root, platform folder, version folder, language, postfix.
struct PathInfo {
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view separator = "/";
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

    // "main" stands for the settings' storage root, nothing for content that comes with the game. Anything
    // else is itself the root, and ends in a slash.
    std::string prefix;
    std::string postfix;

    static PathInfo WithPostfix(std::string postfix, bool unique);

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    // None for a language whose content comes with the game, if that is allowed to count.
    std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    std::string Path(Language lang) const;
    std::string Path(Language lang, std::string_view platform, std::string_view version) const;
    std::string Path(Language lang, std::string_view local_root, std::string_view platform,
                     std::string_view version, bool allow_local_lang) const;
    // The form for packaged resources and text tables, which have no platform or version folder.
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang,
                                                  bool force_local) const;
    std::string ToString() const { return Path(Language::None, "", "", "", true); }

    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(Platform platform);

    // Drops the cached versions of the bundle at that address, all but one.
    static void ClearOtherCachedVersions(std::string_view bundle, const BundleHash& version);

    bool operator==(const PathInfo&) const = default;
};

void FromJson(const Json& json, PathInfo& path);

} // namespace ZEB
