#include "framework/services/localization/loadable_lang_text.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"
#include "engine/scene/application.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
    if (!IsJson(format) && !IsXml(format)) {
        Utility::kLocalizationLog.Error("LoadableLangText are not supported text format " + NameOf(format));
        return;
    }
    format_ = format;
    onDone_ = std::move(onDone);
    targetLang_ = targetLang;
}

float LoadableLangText::progress() const { return Repeat(Time::Now(), 1); }

Routine LoadableLangText::GetInstruction() {
    if (format_ == TextFormat::none) co_return;
    if (!IsValidURL()) LoadFromResources();
    else if (!LoadFromCache(GetCachePath(identifier_))) co_await Download();
    onDone_(result_, result_.has_value(), targetLang_);
}

Routine LoadableLangText::Download() {
    const WebRequest request(
        identifier_ + std::string(LocalizationManager::FileExtension(format_)),
        {.timeout = static_cast<float>(ZEBSettings::settings().asset_bundle_request_timeout)});
    co_await Until([&] { return request.Done(); });
    if (request.GetOutcome() != WebRequest::Outcome::Success || !Parses(request.Body())) co_return;
    if (const auto path = GetCachePath(identifier_); path.empty() || !WriteFile(path, request.Body())) {
        Utils::LogException(std::runtime_error("Cannot write " + path.string()),
                            "LoadableLangText: Write cache error:");
    }
}

bool LoadableLangText::LoadFromResources() {
    const std::optional<std::string> content =
        Assets::Read(identifier_ + std::string(LocalizationManager::FileExtension(format_)));
    if (!content) return false;
    Utils::Attempt("LoadableLangText: could not read resources " + identifier_ + '\n',
                   [&] { LocalizationText::TryParse(*content, format_, result_, NameOf(targetLang_)); });
    return result_.has_value();
}

bool LoadableLangText::LoadFromCache(const std::filesystem::path& cachedPath) {
    if (std::error_code ignored; !std::filesystem::exists(cachedPath, ignored)) return false;
    std::string content;
    Utils::Attempt("LoadableLangText: Read cache error:", [&] { content = ReadFile(cachedPath).value(); });
    if (Parses(content)) return true;
    Utils::Attempt("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(cachedPath); });
    return false;
}

// No path when the folder cannot be made: then nothing is found there, and the write says that it failed.
std::filesystem::path LoadableLangText::GetCachePath(std::string_view url) {
    const std::filesystem::path folder = Application::CacheDir() / cacheFolder;
    std::error_code error;
    if (std::filesystem::create_directories(folder, error); error) {
        Utils::LogException(std::runtime_error("Cannot create " + folder.string() + ": " + error.message()),
                            "LoadableLangText");
        return {};
    }
    return folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Device::AppVersion());
}

bool LoadableLangText::Parses(std::string_view content) {
    try {
        return LocalizationText::TryParse(content, format_, result_, NameOf(targetLang_));
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace ZEB::Localization
