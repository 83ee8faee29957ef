#pragma once

#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/core/routine.h"
#include "engine/device/device_profile.h"

namespace ZEB {

struct ApplicationInfo;
using ApplicationInfoPtr = std::shared_ptr<const ApplicationInfo>;

// This application's listing in its store. The fields have the names that a store's lookup gives them.
struct ApplicationInfo {
    using Receiver = Callback<void(const ApplicationInfoPtr&)>;

    static constexpr std::string_view fileName = "AppStoreInfo";
    static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";
    static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName, description, trackId, artistId, version, bundleId;
    bool updateDisabled = false;

    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& name() const { return trackName; }
    const std::string& accountId() const { return artistId; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string address) { ipadScreenshotUrls = {std::move(address)}; }
    Json ToJson() const;

    // From memory, else from the cache, else as packaged; null when there is none.
    static ApplicationInfoPtr GetCurrent();
    static ApplicationInfoPtr GetCurrentFromResources(Platform platform);
    // Asks the store, unless that was done in the last two days. Gives the request, if one runs.
    static RoutineHandle UpdateCurrent(Receiver result, bool force);
    static void OnCurrentInfoUpdated(const ApplicationInfoPtr& info);
};

void FromJson(const Json& json, ApplicationInfo& info);

// This product leaves it to the store to offer updates.
struct CheckVersionModule {
    static bool IsAvailableUpdateApp() { return false; }
    static Event<const std::string&>& OnVersionChecked() { return Global<CheckVersionModule>().checked; }

    Event<const std::string&> checked;
};

} // namespace ZEB
