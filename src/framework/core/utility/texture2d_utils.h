#pragma once

#include <filesystem>

#include "engine/graphics/picture_file.h"
#include "engine/ui/image.h"

// Pictures in files, and the cache of store icons.
namespace ZEB::Texture2DUtils {

// From a PNG or a JPEG; none for other bytes.
TexturePtr Create(std::string_view data);
bool TryLoad(const std::filesystem::path& path, TexturePtr& result);
// A file that is no picture is deleted, as a damaged cache.
bool TryLoadSprite(const std::filesystem::path& path, SpritePtr& result);

inline std::string EncodeToPNG(const Texture& texture) { return EncodePng(texture.Read()); }
inline std::string EncodeToJPG(const Texture& texture) { return EncodeJpeg(texture.Read()); }

void CacheLikeIconFor(std::string_view alias, const Texture& icon);
bool TryLoadIconFor(std::string_view alias, SpritePtr& result);

} // namespace ZEB::Texture2DUtils
