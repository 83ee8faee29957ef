#include "framework/services/device/store_requests.h"

#include "engine/core/files.h"
#include "engine/net/web_request.h"
#include "engine/scene/application.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/device/store_pages.h"

namespace ZEB {
namespace {

constexpr std::string_view kPageDump = "LastPageAdContent.data";

struct StoreCodes {
    Language language;
    std::string_view android, ios;
};

using enum Language;
constexpr StoreCodes kStoreCodes[] = {
    {Arabic, "ar", "bh"},    {Chinese, "zh", "hk"}, {Czech, "cs", "cz"},      {Danish, "da", "dk"},
    {Dutch, "nl", "nl"},     {Finnish, "fi", "fi"}, {French, "fr", "fr"},     {German, "de", "de"},
    {Greek, "el", "gr"},     {Italian, "it", "it"}, {Japanese, "ja", "jp"},   {Korean, "ko", "kr"},
    {Norwegian, "no", "no"}, {Polish, "pl", "pl"},  {Portuguese, "pt", "pt"}, {Romanian, "ro", "ro"},
    {Russian, "ru", "ru"},   {Spanish, "es", "es"}, {Swedish, "sv", "se"},    {Thai, "th", "th"},
    {Turkish, "tr", "tr"},
};

WebRequest Get(std::string url) {
    constexpr const char* kAgent =
        "User-Agent: Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 "
        "Firefox/2.0.0.6";
    return {std::move(url), {.headers = {kAgent}}};
}

std::string LookupURL(std::string_view field, std::string_view value, Language language) {
    return fmt::format("{}/{}/lookup?{}={}", ZEBSettings::settings().ios_lookup_host,
                       ApplicationInfoLoader::GetLanguageISO2(language, Platform::IOS), field, value);
}

Routine LoadAccountPage(AccountInfo account, std::string url) {
    const WebRequest request = Get(std::move(url));
    co_await Until([&] { return request.Done(); });
    if (request.GetOutcome() != WebRequest::Outcome::Success) {
        Log::Warning("Load Account page error:{}", request.Error());
        account.result(std::nullopt);
    } else if (account.platform == Platform::Android) {
        account.result(StorePages::FirstAndroidApp(request.Body()));
    } else {
        account.result(StorePages::FirstIosApp(request.Body(), ZEBSettings::settings().ios_store_host));
    }
}

} // namespace

std::string_view ApplicationInfoLoader::GetLanguageISO2(Language language, Platform platform) {
    const auto listed = std::ranges::find(kStoreCodes, language, &StoreCodes::language);
    const StoreCodes codes = listed == std::end(kStoreCodes) ? StoreCodes{English, "en", "us"} : *listed;
    return platform == Platform::Android ? codes.android : codes.ios;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language language) {
    return fmt::format("{}/store/apps/details?id={}&hl={}", ZEBSettings::settings().android_store_host, appId,
                       GetLanguageISO2(language, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, Language language) {
    return LookupURL("bundleId", appId, language);
}
std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language) {
    return LookupURL("id", iTunesId, language);
}

RoutineHandle ApplicationInfoLoader::LoadAppInfo(std::string url) {
    return operation = CoroutineHandler::Start(Load(shared_from_this(), std::move(url)), false);
}

Routine ApplicationInfoLoader::Load(std::shared_ptr<ApplicationInfoLoader> self, std::string url) {
    const WebRequest request = Get(std::move(url));
    co_await Until([&] { return request.Done(); });
    const bool answered = request.GetOutcome() == WebRequest::Outcome::Success;
    if (!answered) Log::Warning("Load Application Page error:{}", request.Error());
    const bool read = answered && self->OnAppPageLoaded(request.Body());
    self->onLoaded.InvokeAndClear(read ? std::make_shared<ApplicationInfo>(self->info) : nullptr);
}

bool ApplicationInfoLoader::OnAppPageLoaded(std::string_view body) {
    if (!body.empty()) return platform == Platform::Android ? ReadAndroidPage(body) : ReadLookup(body);
    Log::Error("Application info loaded empty data");
    return false;
}

bool ApplicationInfoLoader::ReadAndroidPage(std::string_view body) {
    if (StorePages::ReadAndroidPage(body, info)) return true;
    Log::Warning("Parse wrong Applciation page");
    // Kept in the game's own folder, which the system does not empty as it may the cache, for a look.
    if (const std::filesystem::path dump = Application::DataDir() / kPageDump;
        !WriteFile(dump, StorePages::ListingPart(body))) {
        Log::Error("The store page that could not be read was not kept either: {} cannot be written.",
                   dump.string());
    }
    return false;
}

bool ApplicationInfoLoader::ReadLookup(std::string_view body) {
    std::optional<ApplicationInfo> first;
    if (!Utils::Attempt("AppiOSLookup", [&] { first = StorePages::ReadLookup(body); })) return false;
    if (first) info = *first;
    else Log::Error("AppiOSLookup is empty");
    return first.has_value();
}

RoutineHandle AccountInfo::LoadMostImportantApp(std::string_view accountID) const {
    const ZEBSettingsData& settings = ZEBSettings::settings();
    std::string url = platform == Platform::Android
                          ? fmt::format("{}/{}&hl=en", settings.android_store_host, accountID)
                          : fmt::format("{}/us/developer/id{}", settings.ios_store_host, accountID);
    return CoroutineHandler::Start(LoadAccountPage(*this, std::move(url)), false);
}

} // namespace ZEB
