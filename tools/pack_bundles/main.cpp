// Makes content bundles and their manifest from a folder. See docs/bundles.md.

#include "engine/bundles/bundle_manifest.h"

// Publishes the bundles of a source folder to a target and prints the hash and name of each; a
// wrong argument count or another standard exception is printed to stderr and returns 1.
int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4)
        throw std::invalid_argument("Usage: pack_bundles SOURCE TARGET [MANIFEST_NAME]");
    const BundleManifest manifest =
        BundleManifest::Publish(argv[1], argv[2], argc == 4 ? argv[3] : "AndroidBundles");
    for (const auto& [name, hash] : manifest.bundles) fmt::print("{}  {}\n", hash.ToString(), name);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
