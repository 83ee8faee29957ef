/*
 * Keeps the sound tables and completes a change of language. LocalizationResources loads the
 * shared sounds once, when it is made, and the language's own at each change; SetReadyLanguage
 * then records the language, starts its text table, saves the choice and raises the event.
 * InitLocalization sets this off at start-up unless asset bundles are allowed.
 */
#include "framework/services/localization/localization_storage.h"

#include "engine/core/resources.h"
#include "framework/core/host/awake_static.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::Localization {
namespace {

using Utility::kLocalizationLog;

// Keys are in lower case, as AddSound writes them, so "Click" finds "click". A miss sets `clip` to
// null.
bool Find(const LocalizationStorage::Sounds& table, std::string_view name, AudioClipPtr& clip) {
    const auto found = table.find(ToLower(name));
    clip = found == table.end() ? nullptr : found->second;
    return clip != nullptr;
}

void AddFolder(std::string_view folder, LocalizationStorage::Sounds& table) {
    for (const AudioClipPtr& clip : Resources<const AudioClip>::LoadAll(folder))
        LocalizationStorage::AddSound(clip, table);
}

} // namespace

Language LocalizationStorage::GetLoadedLang() const {
    return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}
bool LocalizationStorage::TryGetSoundLang(std::string_view name, AudioClipPtr& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, AudioClipPtr& clip) const {
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const AudioClipPtr& clip, Sounds& table) {
    // The first clip stays. The refusal is logged and not thrown, so a folder goes on loading.
    if (table.emplace(ToLower(clip->name), clip).second) return;
    kLocalizationLog.Exception("Can't add sound [" + clip->name + "]",
                               std::invalid_argument("There is a sound of that name already."));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the event, because listeners may ask for the current language. None is neither
    // saved nor announced.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

LocalizationResources::LocalizationResources() { AddFolder(nonlanguage_path, nonlanguage_sounds); }
void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
    // Choosing the current language again reloads and announces nothing.
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
    kLocalizationLog.Error("Language are not available for project " + NameOf(required_lang));
    // Announces the unchanged language again without saving it; before a first language is loaded,
    // nothing is announced.
    SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
    // Must come before loading, since AddSound would refuse French clips that share a name with
    // English ones still in the table.
    language_sounds.clear();
    kLocalizationLog.Log("Initialization resources for " + NameOf(lang));
    AddFolder(fmt::format("{}{}/", multilanguage_path, NameOf(lang)), language_sounds);
    SetReadyLanguage(lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done();
    if (!ZEBSettings::AllowedAssetBundles())
        LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::None);
}

} // namespace ZEB::Localization
