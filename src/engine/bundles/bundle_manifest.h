#pragma once

#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/bundle_hash.h"

// The bundles that were published together, each with the hash of its contents. It travels in a bundle of its
// own.
struct BundleManifest {
    std::map<std::string, BundleHash, std::less<>> bundles;

    // Null, with an error in the log, for a bundle that holds no sound manifest.
    static std::shared_ptr<const BundleManifest> In(const AssetBundle& bundle);
    // Makes a bundle of each folder in `source`, and one of that name with their manifest. Throws
    // BundleError.
    static BundleManifest Publish(const std::filesystem::path& source, const std::filesystem::path& target,
                                  std::string_view manifestName);

    // All zero for a bundle that is not listed.
    BundleHash HashOf(std::string_view name) const {
        const auto found = bundles.find(name);
        return found == bundles.end() ? BundleHash() : found->second;
    }
};

using BundleManifestPtr = std::shared_ptr<const BundleManifest>;
