#pragma once

#include <filesystem>

#include "engine/bundles/bundle_hash.h"

// The bundles that were downloaded, by the file name in their address and by version. Only a whole bundle
// that has been checked gets in.
class BundleCache {
public:
    static std::string FileNameOf(std::string_view address) {
        return std::string(address.substr(address.rfind('/') + 1));
    }
    // None for a file name that would lead out of the cache.
    static std::optional<std::filesystem::path> PathOf(std::string_view address, const BundleHash& version);

    static bool Has(std::string_view address, const BundleHash& version);
    static void ClearAllVersions(std::string_view address);
    static void ClearOtherVersions(std::string_view address, const BundleHash& kept);
};
