/*
 * Gives the rest of the game one static entry to texts, sounds and the current language. Language
 * changes and sounds go to the storage that Initialize installs; texts come from a separate table,
 * which a LoadableLangText fetches and delivers to ResultLoadTextHandler. Until the storage is
 * there, requests that need it are logged and dropped, while GetLanguage detects a language
 * itself.
 */
#include "framework/services/localization/localization_manager.h"

#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/loadable_lang_text.h"

namespace ZEB {
namespace {

using Utility::kLocalizationLog;

void ComplainOfEarlyTry(std::string_view what, std::string_view name) {
    kLocalizationLog.Error(
        fmt::format("You try to {} [{}] early. {}", what, name, LocalizationManager::earlyTryMessage));
}

} // namespace

LocalizationManager::StoragePtr& LocalizationManager::storage() { return Global<StoragePtr>(); }
LocalizationManager::Table& LocalizationManager::localization_text() { return Global<Table>(); }

void LocalizationManager::Initialize(StoragePtr storage_handler, Language target) {
    // Must be in place first: InitLanguage announces the language, and listeners may reach back
    // here for it.
    storage() = std::move(storage_handler);
    if (target == Language::None) storage()->InitLanguage();
    else storage()->InitLanguage(target);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage()) storage()->InitLanguage(lang);
    else ComplainOfEarlyTry("set the language", NameOf(lang));
}

Language LocalizationManager::GetLanguage() {
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const ZEBSettingsData& settings = ZEBSettings::settings();
    // The comparison is with the table's own language, so after a fallback to English a new
    // request for French tries French again.
    if (settings.locale_text_format == TextFormat::none ||
        (localization_text() && loaded_text_lang() == lang))
        return;
    std::make_shared<Localization::LoadableLangText>(
        settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

// The old table stays in use until a new one succeeds. If French fails, the main language is
// tried; if that fails itself, nothing more is started, or the two methods would call for it
// endlessly.
void LocalizationManager::ResultLoadTextHandler(Table result, bool successfully, Language lang) {
    if (successfully && result) {
        result->loaded_lang = lang;
        localization_text() = std::move(result);
        return;
    }
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    kLocalizationLog.Warning("Text file for " + NameOf(lang) + " not found !");
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (localization_text()) return localization_text()->Item(key, defValue);
    // Without a text format InitLanguageText loads nothing, so the default is the normal answer
    // and not worth an error.
    if (ZEBSettings::settings().locale_text_format != TextFormat::none)
        ComplainOfEarlyTry("get the string", key);
    return std::string(defValue);
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
    return IsJson(format) ? ".json" : IsXml(format) ? ".xml" : "";
}

void LocalizationManager::AddSound(const AudioClipPtr& clip, bool multilanguage) {
    // The null check comes first because the next branch reads the clip's name.
    if (!clip) kLocalizationLog.Error("You try to add the NULL AudioClip");
    else if (!storage()) ComplainOfEarlyTry("add the AudioClip", clip->name);
    else
        storage()->AddSound(clip, multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

AudioClipPtr LocalizationManager::GetSound(std::string_view name) {
    AudioClipPtr clip;
    // The current language's clip wins over a shared one of the same name.
    if (!storage()) ComplainOfEarlyTry("get the AudioClip", name);
    else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip))
        kLocalizationLog.Error(fmt::format("Sound [{}] not found!", name));
    return clip;
}

} // namespace ZEB
