/*
 * Publishes a set of bundles with a manifest of their hashes, and reads such a manifest back. Each
 * direct subfolder of the source is packed, written and hashed, and the names and hashes go as
 * JSON into one more bundle, under the asset name by which In looks it up. Loose files in the
 * source are passed over.
 */
#include "engine/bundles/bundle_manifest.h"

#include "engine/core/files.h"
#include "engine/net/digest.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsset = "AssetBundleManifest";

ArchivedFiles FilesUnder(const fs::path& folder) {
    ArchivedFiles files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::optional<std::string> contents = ReadFile(entry);
        if (!contents) throw BundleError("Cannot read " + entry.path().string());
        // Paths are stored relative to the folder: art/ui/a.png in the folder art becomes
        // ui/a.png.
        files[entry.path().lexically_relative(folder)] = std::move(*contents);
    }
    return files;
}

BundleHash WriteBundle(const fs::path& file, ArchivedFiles files) {
    const std::string bytes = AssetBundle::Pack(std::move(files));
    // AssetBundle::Read refuses a larger file, so the limit is checked before anything is written.
    if (bytes.size() > AssetBundle::kMaxPackedBytes)
        throw BundleError(file.string() + " would be larger than a bundle may be");
    if (!WriteFile(file, bytes)) throw BundleError("Cannot write " + file.string());
    // The hash covers the packed bytes. Zip gives its entries a fixed date, which keeps the time
    // of packing out of it.
    return *BundleHash::Parse(Md5Digest(bytes));
}

} // namespace

BundleManifestPtr BundleManifest::In(const AssetBundle& bundle) {
    const auto manifest = std::make_shared<BundleManifest>();
    try {
        Json json;
        bundle.TryLoad(kAsset, json);
        for (const auto& [name, text] : json.Fields()) {
            const std::optional<BundleHash> hash = BundleHash::Parse(text.As<std::string>());
            // One bad entry gives up the whole manifest, including the entries already read.
            if (!hash) text.ThrowExpected("32 hexadecimal digits");
            manifest->bundles[name] = *hash;
        }
        return manifest;
    } catch (const JsonError& error) {
        Log::Error("The bundle {} holds no usable manifest ({}).", bundle.Name(), error.what());
        return nullptr;
    }
}

BundleManifest BundleManifest::Publish(const fs::path& source, const fs::path& target,
                                       std::string_view manifestName) {
    BundleManifest manifest;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory()) manifest.bundles[name] = WriteBundle(target / name, FilesUnder(entry));
    }
    Json json = Json::Record();
    for (const auto& [name, hash] : manifest.bundles) json.Set(name, hash.ToString());
    // Written last, so that a failure in any bundle throws before a new manifest can list it.
    WriteBundle(target / manifestName, {{std::string(kAsset) + ".json", json.Dump()}});
    return manifest;
}
