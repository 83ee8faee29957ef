#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/bundles/zip_archive.h"
#include "engine/core/json.h"
#include "engine/ui/image.h"

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

// Content that comes apart from the game: a zip archive of sounds (WAV), pictures (PNG) and JSON, and never
// of code. An asset goes by its file's name without folder and extension, in any case. What was loaded from a
// bundle lives on without it.
class AssetBundle {
public:
    static constexpr std::size_t kMaxPackedBytes = 64 << 20, kMaxUnpackedBytes = 128 << 20;

    // With a table of contents, by which a bundle is told from any other archive.
    static std::string Pack(ArchivedFiles files);
    // These two throw BundleError, and may be called on any thread.
    static AssetBundlePtr Unpack(std::string name, std::string_view bytes);
    static AssetBundlePtr Read(std::string name, const std::filesystem::path& file);

    const std::string& Name() const { return name_; }

    // False for an asset that is missing, and with an error in the log for one that is damaged.
    bool TryLoad(std::string_view asset, AudioClipPtr& result) const;
    bool TryLoad(std::string_view asset, SpritePtr& result) const;
    bool TryLoad(std::string_view asset, Json& result) const;
    std::vector<AudioClipPtr> LoadAllSounds() const;

private:
    const ArchivedFiles::value_type* Find(std::string_view asset, std::string_view extension) const;
    bool Sound(const ArchivedFiles::value_type& file, AudioClipPtr& result) const;
    bool Intact(std::string_view path, bool decoded) const;

    std::string name_;
    ArchivedFiles files_;
};
