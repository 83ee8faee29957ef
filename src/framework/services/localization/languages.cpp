/*
 * Decides which language the game runs in and answers questions about the offered ones. The
 * offered languages come from the settings, the running one from LocalizationManager, to which
 * changes are also passed on. Detection starts from the saved preference, then asks the device,
 * maps its number to a known language and, if asked to, falls back to a related or the main
 * language.
 */
#include "framework/services/localization/languages.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_manager.h"
#include "outside/phone/phone_bridge.h"

namespace Languages {
namespace {

using enum Language;
using ZEB::NameOf;

// Devices number languages as we do up to Vietnamese, and then go on with these.
enum DeviceLanguage { kChineseSimplified = 40, kChineseTraditional, kHindi, kUnknown };

int IndexOf(const std::vector<Language>& list, Language lang) {
    const auto found = std::ranges::find(list, lang);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int DeviceLanguageNumber() {
    const std::string_view name = Device::LanguageName();
    if (name == "Hindi") return kHindi;
    if (name == "Afrikaans") return 0;
    // An unmatched name gives 43, a number that no enumerator of Language has.
    return static_cast<int>(ZEB::Utils::ToEnum(name, static_cast<Language>(kUnknown)));
}

Language GetOSLanguage() {
    const int number = DeviceLanguageNumber();
    // Android can tell the name of its locale's language, where the numbers differ.
    if (number == kHindi && Device::Profile().platform == Platform::Android) {
        const Json name = Service<PhoneBridge>().CallStatic(PhoneBridge::kLocale, "getDisplayLanguage");
        return ZEB::Utils::ToEnum(name.As<std::string>(), English);
    }
    return static_cast<Language>(FinlterNotSupported(number));
}

} // namespace

const std::vector<Language>& available_languages() {
    return ZEB::ZEBSettings::settings().available_languages;
}
bool IsAvailable(Language lang) { return IndexOf(available_languages(), lang) >= 0; }

int IndexOfLocalStorage(Language lang) {
    return lang == None ? -1 : IndexOf(ZEB::ZEBSettings::settings().localized_local_storage, lang);
}

Language GetLanguage() { return ZEB::LocalizationManager::GetLanguage(); }

Language GetMainLanguage() {
    return available_languages().empty() || IsAvailable(English) ? English : available_languages().front();
}

Language GetNextLanguage() {
    const auto& all = available_languages();
    const int index = IndexOf(all, GetLanguage());
    // Wraps at the end: with three languages, index 2 gives 3 % 3 = 0. A current language that is
    // not offered is returned unchanged, which also covers an empty list, so the modulus is never
    // zero.
    return index < 0 ? GetLanguage() : all[(index + 1) % all.size()];
}

void SetLanguage(Language lang) {
    ZEB::Utility::kLocalizationLog.Log("SetLanguage: " + NameOf(lang));
    ZEB::LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(std::string_view lname) {
    for (const Language lang : available_languages()) {
        if (NameOf(lang) == lname) return SetLanguage(lang);
    }
}

void SaveSetting(Language lang) {
    Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    ZEB::NextFrameCall::SavePrefs();
}

ZEB::SafeEvent<Language>& OnLangChange() { return ZEB::LocalizationManager::OnLanguageLoaded(); }

Language GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    ZEB::Utility::kLocalizationLog.Log("Device language is " + NameOf(lang));
    return lang;
}

Language DetectLanguage(bool checkAvailable) {
    // 0, the value when nothing is saved yet, is None. A saved language that has since left the
    // list is passed over.
    const auto saved = static_cast<Language>(Prefs::GetInt(settings_lang_pref, 0));
    if (saved != None && IsAvailable(saved)) return saved;
    const Language device = GetSystemLanguage();
    // Without the check, the result may be a language that is not offered.
    if (!checkAvailable || IsAvailable(device)) return device;
    // Ukrainian, when not offered, becomes Russian if that is; otherwise, as for the unknown 43,
    // the main language is taken.
    const Language related = GetOverrideLanguage(device);
    return IsAvailable(related) ? related : GetMainLanguage();
}

Language GetOverrideLanguage(Language target) {
    return IndexOf({Belarusian, Latvian, Lithuanian, Ukrainian}, target) >= 0 ? Russian : target;
}

int FinlterNotSupported(int target) {
    // Catalan's 5 becomes Spanish's 34, and both 40 and 41 become Chinese's 6; other numbers pass
    // unchanged.
    if (target == static_cast<int>(Catalan)) return static_cast<int>(Spanish);
    return target == kChineseSimplified || target == kChineseTraditional ? static_cast<int>(Chinese) : target;
}

// Goes by the device, not by the language chosen in the game.
bool IsMuslim() { return IndexOf({Arabic, Indonesian, Turkish, Kazakh}, GetOSLanguage()) >= 0; }

} // namespace Languages
