/*
 * Packs files into a zip archive with a table of contents, and unpacks such an archive into
 * memory, where assets are found by name and decoded on request. Packing and unpacking build the
 * table with the same function, so an archive is accepted only if its table matches its files.
 * Decoded assets are not kept: each load makes a new object.
 */
#include "engine/bundles/asset_bundle.h"

#include "engine/audio/wave_file.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/graphics/picture_file.h"

namespace {

constexpr const char* kContents = "bundle.contents";
constexpr std::string_view kSoundExtension = ".wav";

// One line for each file after the heading, such as "12 a.json" for 12 bytes. The comparison is
// byte for byte, so a change to this format makes Unpack refuse bundles that were packed before
// it.
std::string TableOf(const ArchivedFiles& files) {
    std::string table = "bundle 1\n";
    for (const auto& [path, contents] : files) table += fmt::format("{} {}\n", contents.size(), path);
    return table;
}

} // namespace

std::string AssetBundle::Pack(ArchivedFiles files) {
    // A table that came with the files must go first: it would be listed in the new one, and
    // emplace would not replace it.
    files.erase(kContents);
    files.emplace(kContents, TableOf(files));
    return Zip(files);
}

AssetBundlePtr AssetBundle::Unpack(std::string name, std::string_view bytes) {
    const auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    bundle->files_ = Unzip(bytes, kMaxUnpackedBytes);
    // Taken out before the comparison, since the table does not list itself. This also keeps it
    // from being found as an asset.
    const auto table = bundle->files_.extract(kContents);
    if (!table || table.mapped() != TableOf(bundle->files_))
        throw BundleError("its files are not those of its table of contents");
    return bundle;
}

AssetBundlePtr AssetBundle::Read(std::string name, const std::filesystem::path& file) {
    std::error_code unreadable;
    // On failure file_size returns the largest value, which would pass for a file too large. The
    // second test leaves that case to ReadFile, whose failure has its own message.
    if (std::filesystem::file_size(file, unreadable) > kMaxPackedBytes && !unreadable)
        throw BundleError("it is larger than a bundle may be");
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw BundleError("its file cannot be read");
    return Unpack(std::move(name), *bytes);
}

const ArchivedFiles::value_type* AssetBundle::Find(std::string_view asset, std::string_view extension) const {
    const std::string wanted = std::string(asset).append(extension);
    // "hit" with ".wav" matches "sfx/Hit.wav". If several folders hold that name, the first file
    // in the container's order wins.
    for (const auto& file : files_) {
        if (EqualsIgnoreCase(std::filesystem::path(file.first).filename().string(), wanted)) return &file;
    }
    return nullptr;
}

bool AssetBundle::Intact(std::string_view path, bool decoded) const {
    if (!decoded) Log::Error("{} in the bundle {} is damaged.", path, name_);
    return decoded;
}

bool AssetBundle::Sound(const ArchivedFiles::value_type& file, AudioClipPtr& result) const {
    // A damaged sound sets the result to null, whereas the loaders for pictures and JSON leave it
    // as it was.
    result = DecodeWave(std::filesystem::path(file.first).stem(), file.second);
    return Intact(file.first, result != nullptr);
}

bool AssetBundle::TryLoad(std::string_view asset, AudioClipPtr& result) const {
    const auto* file = Find(asset, kSoundExtension);
    return file && Sound(*file, result);
}

bool AssetBundle::TryLoad(std::string_view asset, SpritePtr& result) const {
    const auto* file = Find(asset, ".png");
    std::optional<Bitmap> picture = file ? DecodePicture(file->second) : std::nullopt;
    if (picture) result = std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(std::move(*picture))});
    // A missing file and a damaged one both leave the picture empty. Only the one that was found
    // reaches Intact and is logged.
    return file && Intact(file->first, picture.has_value());
}

bool AssetBundle::TryLoad(std::string_view asset, Json& result) const {
    const auto* file = Find(asset, ".json");
    std::optional<Json> json = file ? Json::TryParse(file->second) : std::nullopt;
    if (json) result = std::move(*json);
    return file && Intact(file->first, json.has_value());
}

std::vector<AudioClipPtr> AssetBundle::LoadAllSounds() const {
    std::vector<AudioClipPtr> sounds;
    for (const auto& file : files_) {
        if (AudioClipPtr clip; ToLower(file.first).ends_with(kSoundExtension) && Sound(file, clip))
            sounds.push_back(std::move(clip));
    }
    return sounds;
}
