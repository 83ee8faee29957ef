#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

// The game's texts by key, in the chosen language. Until one is chosen it is the device's, or else English.
class Translations {
public:
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kRussian = "Russia";

    // A key that the language lacks is looked up in English. One that English lacks too gives an empty text
    // and, the first time, a warning. The text stays valid for as long as the application runs.
    static const std::string& Get(std::string_view key);
    static bool Has(std::string_view key);

    static std::string_view CurrentLanguage();
    // An unknown name is refused with a warning. The choice is not saved here.
    static void SetLanguage(std::string_view name);
    static Event<>& LanguageChanged();
};
