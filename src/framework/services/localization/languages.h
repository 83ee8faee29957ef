#pragma once

#include <vector>

#include "framework/core/host/safe_event.h"
#include "framework/services/localization/language.h"

// Which languages the product offers, and which of them it runs in.
namespace Languages {

inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
// Among the languages whose content comes with the game; -1 for any other.
int IndexOfLocalStorage(Language lang);
inline bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

Language GetLanguage();
inline std::string GetLanguageName() { return ZEB::NameOf(GetLanguage()); }
// What texts fall back to.
Language GetMainLanguage();
Language GetNextLanguage();
void SetLanguage(Language lang);
void SetLanguageByName(std::string_view lname);
void SaveSetting(Language lang);
ZEB::SafeEvent<Language>& OnLangChange();

Language GetSystemLanguage();
// The saved choice, else the device's language; with `checkAvailable`, the nearest to that which is offered.
Language DetectLanguage(bool checkAvailable);
// What speakers of a language that is not offered most likely read.
Language GetOverrideLanguage(Language target);
// Maps a device's number for a language to the number of one that we know.
int FinlterNotSupported(int target);
bool IsMuslim();

} // namespace Languages
