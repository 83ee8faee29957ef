/*
 * Names the languages the framework knows, with fixed numbers that are both stored and matched
 * against device numbers, and brings the type into ZEB.
 */
#pragma once

#include "framework/core/utility/enum_names.h"

namespace Languages {

// The numbers are what the preference "CurrentLanguage" holds.
// clang-format off
enum class Language {
    None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    // Starts past the device-only numbers 40 to 43, which would otherwise read as languages here.
    Hindi = 50, Filipino, Kazakh, Taiwanese,
};
// clang-format on

std::span<const ZEB::Enumerator<Language>> Enumerators(Language);
using ZEB::FromJson;

} // namespace Languages

namespace ZEB {
using Languages::Language;
}
