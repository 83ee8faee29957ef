/*
 * Keeps this application's store listing in one global slot and refreshes it from the store.
 * GetCurrent fills an empty slot from the cache file or, failing that, from the packaged resource.
 * UpdateCurrent runs one request at a time and lets later callers join it. OnCurrentInfoUpdated
 * ends the request and, if it succeeded, replaces the listing, stamps the time and rewrites the
 * cache for later runs.
 */
#include "framework/services/device/application_info.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/utility/utils.h"
#include "framework/services/device/store_requests.h"

namespace ZEB {
namespace {

constexpr int kDaysBetweenUpdates = 2;

struct Listing {
    ApplicationInfoPtr current;
    std::shared_ptr<ApplicationInfoLoader> loader;
};

std::filesystem::path CacheFile() {
    return Application::CacheDir() / (std::string(ApplicationInfo::fileName) + ".json");
}

// Text that does not parse gives null and leaves the current listing as it was.
ApplicationInfoPtr Adopt(std::string_view text, std::string_view context) {
    ApplicationInfoPtr info;
    Utils::Attempt(
        context, [&] { info = std::make_shared<ApplicationInfo>(Json::Parse(text).As<ApplicationInfo>()); });
    if (info) Global<Listing>().current = info;
    return info;
}

// An id may be a number or a string: 12345 and "12345" both end up as the text 12345. ToJson
// writes strings, so a listing from the cache takes the second branch.
void ReadId(const Json& json, std::string_view name, std::string& id) {
    if (json[name].IsInteger()) id = json[name].Dump();
    else json.Read(name, id);
}

} // namespace

void FromJson(const Json& json, ApplicationInfo& info) {
    json.Read("artworkUrl100", info.artworkUrl100);
    json.Read("ipadScreenshotUrls", info.ipadScreenshotUrls);
    json.Read("trackName", info.trackName);
    json.Read("description", info.description);
    ReadId(json, "trackId", info.trackId);
    ReadId(json, "artistId", info.artistId);
    json.Read("version", info.version);
    json.Read("bundleId", info.bundleId);
    json.Read("updateDisabled", info.updateDisabled);
}

// The cache is read back through FromJson, so the names here must match the ones read there.
Json ApplicationInfo::ToJson() const {
    return Json::Record{{"artworkUrl100", artworkUrl100},
                        {"ipadScreenshotUrls", ipadScreenshotUrls},
                        {"trackName", trackName},
                        {"description", description},
                        {"trackId", trackId},
                        {"artistId", artistId},
                        {"version", version},
                        {"bundleId", bundleId},
                        {"updateDisabled", updateDisabled}};
}

ApplicationInfoPtr ApplicationInfo::GetCurrent() {
    // A reference, not a copy: Adopt fills the global slot, and the last line must see that. A
    // cache file that is absent or does not parse leaves it null and leads on to the resources.
    const ApplicationInfoPtr& current = Global<Listing>().current;
    if (current) return current;
    if (const auto cached = ReadFile(CacheFile())) Adopt(*cached, "Read AppStore Info from Cache");
    return current ? current : GetCurrentFromResources(Device::Profile().platform);
}

ApplicationInfoPtr ApplicationInfo::GetCurrentFromResources(Platform platform) {
    if (platform == Platform::Desktop) return nullptr;
    // For iOS the name becomes iOSAppStoreInfo.json; any other platform that gets this far reads
    // the Android one.
    const auto text =
        Assets::Read(fmt::format("{}{}.json", platform == Platform::IOS ? "iOS" : "Android", fileName));
    // Success also makes this the current listing, whichever platform was asked for.
    return text && !text->empty() ? Adopt(*text, "Read AppStore Info from Resources") : nullptr;
}

RoutineHandle ApplicationInfo::UpdateCurrent(Receiver result, bool force) {
    // A caller that joins gets the running request's handle, and its force has no effect.
    if (const auto running = Global<Listing>().loader) {
        running->onLoaded += std::move(result);
        return running->operation;
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenUpdates, true)) {
        // The receiver is called before this returns, with whatever listing is at hand, possibly
        // null.
        result(GetCurrent());
        return {};
    }
    const Platform platform = Device::Profile().platform;
    const auto loader = Global<Listing>().loader = std::make_shared<ApplicationInfoLoader>(platform);
    loader->info.bundleId = Device::kAppId;
    loader->onLoaded += std::move(result);
    // Subscribed after the caller's receiver, which should therefore use its argument and not
    // count on GetCurrent being up to date.
    loader->onLoaded += &OnCurrentInfoUpdated;
    const auto addressOf = platform == Platform::Android ? ApplicationInfoLoader::GetAndroidAppInfoURL
                                                         : ApplicationInfoLoader::GetiOSAppInfoURL;
    return loader->LoadAppInfo(addressOf(Device::kAppId, Language::English));
}

void ApplicationInfo::OnCurrentInfoUpdated(const ApplicationInfoPtr& info) {
    // Cleared on failure too, or every later UpdateCurrent would join a request that has ended.
    Global<Listing>().loader = nullptr;
    // A failure leaves the time stamp alone, so the next call may ask the store again without
    // waiting two days.
    if (!info) return;
    Global<Listing>().current = info;
    Utils::SetCurrentTimeToPref(updateTimeStampPref);
    Utils::Attempt("Save Curren Application info to cache", [&] {
        // Turns a failed write into an exception for Attempt to deal with; the listing in memory
        // stays valid.
        if (!WriteFile(CacheFile(), info->ToJson().Dump()))
            throw std::runtime_error("Cannot write " + CacheFile().string());
    });
}

} // namespace ZEB
