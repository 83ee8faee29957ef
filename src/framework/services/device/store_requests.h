#pragma once

#include "framework/core/host/safe_event.h"
#include "framework/services/device/application_info.h"
#include "framework/services/localization/language.h"

namespace ZEB {

// Fetches a listing from a store, at the hosts of the project settings. Always held by a shared_ptr.
class ApplicationInfoLoader final : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    explicit ApplicationInfoLoader(Platform store) : platform(store) {}

    Platform platform;
    ApplicationInfo info;                          // what a page does not say stays as it is here
    SafeEvent<const ApplicationInfoPtr&> onLoaded; // with null for a failure
    RoutineHandle operation;

    static std::string GetAndroidAppInfoURL(std::string_view appId, Language language);
    static std::string GetiOSAppInfoURL(std::string_view appId, Language language);
    static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language);
    // The language of an Android page, or the country of an iOS store.
    static std::string_view GetLanguageISO2(Language language, Platform platform);

    RoutineHandle LoadAppInfo(std::string url);

private:
    static Routine Load(std::shared_ptr<ApplicationInfoLoader> self, std::string url);
    bool OnAppPageLoaded(std::string_view body);
    bool ReadAndroidPage(std::string_view body);
    bool ReadLookup(std::string_view body);
};

// Finds the first app on the page of a store account.
struct AccountInfo {
    Platform platform;
    Callback<void(const std::optional<std::string>& appId)> result;

    RoutineHandle LoadMostImportantApp(std::string_view accountID) const;
};

} // namespace ZEB
