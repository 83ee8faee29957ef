/*
 * Turns picture files into textures and sprites and keeps icons on disk by alias. Loading runs
 * from TryLoadIconFor through TryLoadSprite and TryLoad to Create, and each step passes a failure
 * on as null. TryLoadSprite also deletes a file it can't use, so it is meant for cached files,
 * while TryLoad leaves the file alone.
 */
#include "framework/core/utility/texture2d_utils.h"

#include "engine/core/files.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/settings/const_settings.h"

namespace ZEB::Texture2DUtils {
namespace {

// The overload with an error code answers false where the other would throw.
bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace

TexturePtr Create(std::string_view data) {
    std::optional<Bitmap> picture = DecodePicture(data);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

bool TryLoad(const std::filesystem::path& path, TexturePtr& result) {
    result = nullptr;
    if (Exists(path)) Utils::Attempt("Read texture", [&] { result = Create(ReadFile(path).value()); });
    return result != nullptr;
}

bool TryLoadSprite(const std::filesystem::path& path, SpritePtr& result) {
    TexturePtr texture;
    result = TryLoad(path, texture) ? std::make_shared<Sprite>(texture) : nullptr;
    // A missing file is an ordinary miss and stays silent. One that exists but gave no sprite is
    // logged and removed, so that it isn't tried again on the next load.
    if (!result && Exists(path)) {
        Log::Error("Can't read content at {}", path.string());
        Utils::Attempt("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    }
    return result != nullptr;
}

void CacheLikeIconFor(std::string_view alias, const Texture& icon) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    // An alias without a path is skipped silently; a failed write is logged and doesn't reach the
    // caller.
    if (path && !WriteFile(*path, EncodeToPNG(icon)))
        Utils::LogException(std::runtime_error("Cannot write " + path->string()), "Save Icon.");
}

bool TryLoadIconFor(std::string_view alias, SpritePtr& result) {
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias).value_or(""), result);
}

} // namespace ZEB::Texture2DUtils
