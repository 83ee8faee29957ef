/*
 * Loads one language's text table and hands it to a callback together with a success flag.
 * GetInstruction chooses the source: an identifier that is no URL is read from the assets,
 * otherwise the cache file is tried and, failing that, the server. Whatever the source, the text
 * is parsed into result_, from which the callback is served.
 */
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
    // format_ stays none here, so GetInstruction ends at once and the callback is not called.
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
    if (!IsValidURL()) {
        LoadFromResources();
        onDone_(result_, result_.has_value(), targetLang_);
    } else if (std::filesystem::path cachePath = GetCachePath(identifier_); LoadFromCache(cachePath)) {
        onDone_(result_, true, targetLang_);
    } else {
        // Hands on the same path that was just looked up, so the next load finds what this one
        // writes.
        co_await Download(std::move(cachePath));
    }
}

// The table is handed over first; the cache is written a frame later, so that the frame in which the text
// arrives has no file to write as well.
Routine LoadableLangText::Download(std::filesystem::path cachePath) {
    const WebRequest request(
        identifier_ + std::string(LocalizationManager::FileExtension(format_)),
        {.timeout = static_cast<float>(ZEBSettings::settings().asset_bundle_request_timeout)});
    co_await Until([&] { return request.Done(); });
    // Clears what an earlier cache attempt may have left, since a failed request skips Parses and
    // would hand that over.
    result_.reset();
    const bool successful = request.GetOutcome() == WebRequest::Outcome::Success && !request.Body().empty() &&
                            Parses(request.Body());
    onDone_(result_, successful, targetLang_);
    co_await NextFrame();
    // A text that did not parse is not cached, so the next load asks the server again.
    if (!successful) co_return;
    if (cachePath.empty() || !WriteFile(cachePath, request.Body())) {
        Utils::LogException(std::runtime_error("Cannot write " + cachePath.string()),
                            "LoadableLangText: Write cache error:");
    }
}

// A missing asset leaves result_ empty, which the callback receives as a failure. A text that
// throws in parsing is logged, unlike in Parses.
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
    // A failed read leaves the content empty, and it goes through the same check. A file that does
    // not parse is deleted, and the caller downloads the text afresh.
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
    // The version in the name makes each new version fetch its texts anew: a URL ending in
    // "/French" gives "French1.2.t" in version 1.2.
    return folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Device::AppVersion());
}

bool LoadableLangText::Parses(std::string_view content) {
    // Only runtime errors count as a malformed text; other exceptions pass through.
    try {
        return LocalizationText::TryParse(content, format_, result_, NameOf(targetLang_));
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace ZEB::Localization
