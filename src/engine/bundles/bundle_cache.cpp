/*
 * Maps an address and a version to a file at bundles/name/version in the cache folder. Clearing
 * relies on this layout: all versions of a bundle are one folder, and the other versions are the
 * siblings of the one kept.
 */
#include "engine/bundles/bundle_cache.h"

#include "engine/core/files.h"
#include "engine/scene/application.h"

namespace fs = std::filesystem;

std::optional<fs::path> BundleCache::PathOf(std::string_view address, const BundleHash& version) {
    const std::string name = FileNameOf(address);
    // With an empty name, as from an address that ends in a slash, or with ".", the parent folder
    // would be that of all bundles, and ClearAllVersions would remove them all.
    if (name.empty() || name == "." || !StaysInsideFolder(name)) return std::nullopt;
    return Application::CacheDir() / "bundles" / name / version.ToString();
}

bool BundleCache::Has(std::string_view address, const BundleHash& version) {
    const std::optional<fs::path> path = PathOf(address, version);
    std::error_code absent;
    return path && fs::is_regular_file(*path, absent);
}

void BundleCache::ClearAllVersions(std::string_view address) {
    std::error_code ignored;
    if (const auto path = PathOf(address, {})) fs::remove_all(path->parent_path(), ignored);
}

void BundleCache::ClearOtherVersions(std::string_view address, const BundleHash& kept) {
    if (!Has(address, kept)) return; // On a full disk, the old version is all that there is.
    const fs::path path = *PathOf(address, kept);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ignored)) {
        if (entry.path() != path) fs::remove(entry, ignored);
    }
}
