#pragma once

#include <filesystem>

#include "engine/core/callback.h"
#include "framework/core/scenes/loadable_object.h"
#include "framework/core/settings/path_info.h"
#include "framework/services/localization/localization_text.h"

namespace ZEB::Localization {

// Loads a language's text table: from the assets, or from a server, once for each version of the game.
class LoadableLangText final : public LoadableObject {
public:
    using LoadResult =
        Callback<void(std::optional<LocalizationText> table, bool successfully, Language lang)>;

    static constexpr std::string_view cacheFolder = "CachedText";

    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    // A sawtooth, since the real progress is not known.
    float progress() const override;

private:
    Routine GetInstruction() override;
    Routine Download(std::filesystem::path cachePath);
    bool LoadFromResources();
    bool LoadFromCache(const std::filesystem::path& cachedPath);
    static std::filesystem::path GetCachePath(std::string_view url);
    // Without a word about a text that is malformed.
    bool Parses(std::string_view content);

    TextFormat format_ = TextFormat::none;
    LoadResult onDone_;
    Language targetLang_ = Language::None;
    std::optional<LocalizationText> result_;
};

} // namespace ZEB::Localization
