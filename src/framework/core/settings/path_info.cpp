/*
 * Builds the addresses of content from a root, folder names, a language and a postfix. GetRoot()
 * chooses between the path's own prefix and the storage root of the settings, and an empty or
 * absent root sends Path() to the local folder instead. Packaged resources go through
 * GetRootForResource(), which can shorten the root to its last folder.
 */
#include "framework/core/settings/path_info.h"

#include "engine/bundles/bundle_cache.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/localization/languages.h"

namespace ZEB {
namespace {

// An empty name adds no slash either, so an unused platform or version leaves no gap in the path.
std::string AsFolder(std::string_view name) {
    return name.empty() ? "" : std::string(name).append(PathInfo::separator);
}
std::string LanguagePart(Language lang) { return lang == Language::None ? "" : ToLower(NameOf(lang)); }

} // namespace

PathInfo PathInfo::WithPostfix(std::string postfix, bool unique) {
    PathInfo path{"", std::move(postfix)};
    path.SetUnique(unique);
    return path;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
    return IsUnique() ? prefix : ZEBSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), ZEBSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
    return Path(lang, Assets::Folder().string(), platform, version, true);
}

// A root is joined as it stands and must bring its own slash, while local_root gets one here. With
// no language and postfix "x", root "cdn/", platform "AndroidBundles" and version "3" give
// "cdn/AndroidBundles/3/x". Without a root, local_root "data" gives "data/AndroidBundles/x", with
// no version folder.
std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang).value_or("");
    const std::string folder = root.empty() ? AsFolder(local_root) + AsFolder(platform)
                                            : root + AsFolder(platform) + AsFolder(version);
    return folder + LanguagePart(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LanguagePart(lang) +
           postfix;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                                        bool force_local) const {
    if (prefix.empty()) return std::nullopt;
    // GetRoot() returns none only when local languages are allowed to count; passing false makes
    // the dereference valid.
    std::string root = *GetRoot(lang, false);
    if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
    const std::size_t lastSlash = root.rfind('/');
    // A slash at position 0 has nothing before it, and lastSlash - 1 would wrap round to a search
    // of the whole string.
    if (lastSlash == root.npos || lastSlash == 0) return root;
    // Keeps what follows the last slash but one: "a/b/c/" gives "c/", and "a/b/c" gives "b/c".
    // With a single slash, as in "LanguageText/Text", rfind() returns npos, adding 1 makes it 0,
    // and the whole root remains.
    return root.substr(root.rfind('/', lastSlash - 1) + 1);
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Device::Profile().platform); }

std::string PathInfo::GetPlatformFolderName(Platform platform) {
    const std::string_view word = platform == Platform::Android ? android_unified
                                  : platform == Platform::IOS   ? ios_unified
                                                                : "Desktop";
    return std::string(word).append(postfix_bundles);
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const BundleHash& version) {
    BundleCache::ClearOtherVersions(bundle, version);
}

void FromJson(const Json& json, PathInfo& path) {
    json.AllowOnly({"prefix", "postfix"});
    json.Read("prefix", path.prefix);
    json.Read("postfix", path.postfix);
}

} // namespace ZEB
