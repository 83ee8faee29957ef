#include "engine/device/device.h"

#include <algorithm>

#include "engine/core/globals.h"
#include "engine/core/log.h"

std::string_view Device::AppVersion() { return GEARYARD_VERSION; }
DeviceProfile& Device::Profile() { return Global<DeviceProfile>(); }
SystemServices& Device::System() { return Global<SystemServices>(); }

std::string_view Device::LanguageName() {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"}, {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"}, {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
        {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"zh", "Chinese"}};
    for (const auto& [code, name] : kNames) {
        if (code == Profile().language) return name;
    }
    return "Unknown";
}

void Device::OpenLink(const std::string& address) {
    constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};
    if (std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
        System().openLink(address);
    } else {
        Log::Warning("\"{}\" is not a link that can be opened.", address);
    }
}
