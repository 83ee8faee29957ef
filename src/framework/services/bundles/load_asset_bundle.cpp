/*
 * Brings one bundle into memory and tells the receivers the result. GetInstruction chooses between
 * a local read and the web; on the web, Download repeats a request, Follow watches it frame by
 * frame, and Judge turns its result into the next step. Failures go through Fail, which spends
 * attempts, and BreakLoad ends the download with a bundle or null. The unit can be disposed during
 * any wait, so isDone_ is checked after the waits. The choice of server is shared by all units.
 */
#include "framework/services/bundles/load_asset_bundle.h"

#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/bundle_request.h"
#include "engine/device/device.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/device/wait_allow_internet.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;
using Utility::kBundlesLog;

constexpr int kNotFound = 404;
// Answers in a row that break off and count as one failure, so that a server that always does is not asked
// for ever.
constexpr int kCutShortPerAttempt = 3;
constexpr float kRetryPause = 3, kStallGrace = 5; // seconds

struct ServerChoice {
    bool alternative = false;
};

void Report(std::string outcome) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable,
                          std::move(outcome));
}

float Timeout() { return static_cast<float>(ZEBSettings::settings().asset_bundle_request_timeout); }
const std::string& MainRoot() { return ZEBSettings::settings().global_bundle_storage_path; }
std::string AlternativeRoot() {
    return BundlesManager::settings() ? BundlesManager::settings()->global_bundle_storage_alernativePath : "";
}

// Does nothing if the panel is already in the wanted state, so it can be called on each frame
// without stacking panels.
void ShowWaiting(Ref<WarningPanel>& panel, bool shown) {
    if (shown && !panel)
        panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    else if (!shown && panel) std::exchange(panel, nullptr)->HideMessage();
}

} // namespace

bool& LoadAssetBundle::isUsingAlternativeServer() { return Global<ServerChoice>().alternative; }
LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(ZEBSettings::settings().global_assets_version());
}
bool LoadAssetBundle::IsCached() const { return BundleCache::Has(identifier_, bundle_hash); }
void LoadAssetBundle::HandleWaitServerConnection(bool isShow) { ShowWaiting(server_panel_, isShow); }

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    BundleCache::ClearAllVersions(identifier_);
    return *this;
}

// With the receivers cleared, a result that arrives later reaches nobody.
void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone.Clear();
    ShowWaiting(network_panel_, false);
}

AssetBundlePtr LoadAssetBundle::Load() {
    const auto self = shared_from_this(); // A receiver may let go of this unit.
    loadPrepared_ = true;
    AssetBundlePtr bundle;
    // If the read throws, the bundle stays null, and the receivers are still called, with null.
    kBundlesLog.Attempt("Load " + identifier_, [&] {
        bundle = AssetBundle::Read(BundleCache::FileNameOf(identifier_), identifier_);
    });
    OnLoadDone(bundle);
    Dispose();
    return bundle;
}

Routine LoadAssetBundle::GetInstruction() {
    // Must come before the cache check and the request, since both use the hash.
    if (bundle_hash == BundleHash()) SetGlobalVersion();
    return IsValidURL() ? LoadFromWeb() : LoadLocal();
}

Routine LoadAssetBundle::LoadLocal() {
    kBundlesLog.Log("Start Local load: " + identifier_);
    BundleRequest request(identifier_);
    do co_await NextFrame();
    while (!request.Done());
    // The unit may have been disposed while the read was running.
    if (!isDone_) OnLoadDoneReturn(request.Bundle());
}

Routine LoadAssetBundle::LoadFromWeb() {
    // Starts each web load with its full number of attempts, also when a unit is loaded again
    // after Reset.
    attempts_left_ = allowed_attempts;
    cached_version_ = IsCached();
    kBundlesLog.Log(fmt::format("Start Load: {} Cached: {}", identifier_, TrueOrFalse(cached_version_)));
    if (!cached_version_) {
        kBundlesLog.Log("Is Cached: " + identifier_ + " Cached: False");
        // Just for a bundle that is not cached: a unit that may not wait for the network ends at
        // once with null, while a cached one goes on to Download even when offline.
        if (!allow_wait_connection && !Device::Online()) {
            kBundlesLog.Log("Skip Load: " + identifier_ + " Not Reachable network");
            BreakLoad(nullptr);
            co_return;
        }
        // Both conditions are passed as functions because their answers can change during the
        // wait, for instance when the unit is disposed.
        co_await NetworkReachabilityHandler::WaitAllowLoading(
            [this] { return allow_wait_connection && !isDone_; },
            [this] { return loadMode_ == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel(); });
        Report("Started");
    }
    co_await Download();
}

Routine LoadAssetBundle::Download() {
    // RetryAtOnce here merely lets the first round in.
    for (Next next = Next::RetryAtOnce; next != Next::Stop && !isDone_;) {
        {
            // Chosen anew in each round, so a change of server takes effect with the next request.
            // The enclosing block ends before the pauses below, so that the loop does not hold on
            // to a finished request while it waits.
            const std::string url =
                isUsingAlternativeServer() && !AlternativeURL().empty() ? AlternativeURL() : identifier_;
            const auto request = std::make_shared<BundleRequest>(url, bundle_hash, Timeout());
            co_await Follow(request);
            // A disposed unit is not judged, so it reports no error and spends no attempt.
            next = isDone_ ? Next::Stop : Judge(*request, url);
        }
        if (next == Next::RetryLater) co_await Seconds(kRetryPause);
        // Holds the load open without calling the receivers, until the unit is disposed.
        if (next == Next::AwaitUpdate) co_await Until([this] { return isDone_; });
    }
}

Routine LoadAssetBundle::Follow(std::shared_ptr<BundleRequest> request) {
    std::int64_t received = 0;
    // Measures the time without a new byte, not the length of the download: with a timeout of 30
    // seconds it gives up after more than 35 seconds of standstill, but a slow download that keeps
    // moving may take longer. The extra seconds let the request's own timeout act first.
    for (float stalled = 0; stalled <= Timeout() + kStallGrace;) {
        co_await NextFrame();
        if (isDone_ || request->Done()) break;
        const std::int64_t before = std::exchange(received, request->DownloadedBytes());
        // Unscaled time, so the count goes on while the game's time is slowed or stopped.
        stalled = received == before ? stalled + Time::UnscaledDelta() : 0;
        requestProgress_ = request->Progress();
        if (cached_version_) continue;
        if (contentLength_ == 0) contentLength_ = request->ContentLength();
        HandleNotReachableMessage();
    }
    // The next attempt shows its progress from the start again; a finished unit reports 1 through
    // isDone_.
    requestProgress_ = 0;
}

// The order matters. An unfinished request has no answer to look at, so it comes first, and a
// missing file is settled before the general errors, which would switch the server or retry.
LoadAssetBundle::Next LoadAssetBundle::Judge(BundleRequest& request, const std::string& url) {
    using enum WebRequest::Outcome;
    if (!request.Done()) return Fail("Timeout");
    if (request.ResponseCode() == kNotFound) return OnNotFound(url);
    if (request.GetOutcome() == CutShort) return OnCutShort(request, url);
    // Reached by a whole answer or another error, which ends a row of broken downloads. A timeout
    // returns earlier and leaves the count as it is.
    cutShortInARow_ = 0;
    if (request.GetOutcome() == Success) return OnAnswer(request, url);
    // The first such error moves to the second server without spending an attempt; once that
    // server is in use, errors go to Fail.
    if (!AlternativeURL().empty() && !isUsingAlternativeServer()) return SwitchServer();
    return Fail(fmt::format("{}|Code:{}", request.Error(), request.ResponseCode()));
}

LoadAssetBundle::Next LoadAssetBundle::OnNotFound(const std::string& url) {
    // Where no update can be offered, a missing file simply ends the load with null.
    if (!allow_update_app_dialogue || !Device::IsMobile()) return BreakLoad(nullptr);
    ServiceMessage::Hide(0);
    Report("Not found " + url);
    WarningPanel::ShowUpdateApplication();
    return Next::AwaitUpdate;
}

// The copies of a file whose download broke off are trusted no longer, whichever version they are.
LoadAssetBundle::Next LoadAssetBundle::OnCutShort(const BundleRequest& request, const std::string& url) {
    Report("Not fully downloaded");
    kBundlesLog.Log(fmt::format("Bundle was loaded not fully: {}:{}/{}", url, request.DownloadedBytes(),
                                request.ContentLength()));
    ClearAllCachedVersions();
    // Broken downloads 1 and 2 are repeated at once, the 3rd goes to Fail, then 4 and 5 at once
    // and the 6th to Fail. With 3 attempts and a patient unit, the 12th in a row ends the load.
    if (++cutShortInARow_ % kCutShortPerAttempt != 0) return Next::RetryAtOnce;
    return Fail(fmt::format("{}|Code:{}", request.Error(), request.ResponseCode()));
}

LoadAssetBundle::Next LoadAssetBundle::OnAnswer(const BundleRequest& request, const std::string& url) {
    kBundlesLog.Log(fmt::format("Complete: {} Cached: {}", url, TrueOrFalse(cached_version_)));
    if (!request.Bundle()) return Fail(fmt::format("Bundle is Null|Code:{}", request.ResponseCode()));
    // Older versions are cleared only after a fresh download has produced a bundle, so a failed
    // one does not cost the player the copies they had.
    if (!cached_version_) {
        Report("Done");
        PathInfo::ClearOtherCachedVersions(identifier_, bundle_hash);
    }
    return BreakLoad(request.Bundle());
}

LoadAssetBundle::Next LoadAssetBundle::SwitchServer() {
    isUsingAlternativeServer() = true;
    kBundlesLog.Error("Change server from: " + MainRoot() + " to: " + AlternativeRoot());
    Report("Change server");
    return Next::RetryAtOnce;
}

// A unit that does not wait for the network gives up twice as soon.
LoadAssetBundle::Next LoadAssetBundle::Fail(const std::string& message) {
    // With 3 attempts, a patient unit goes 3, 2, 1, 0 and ends at its 4th failure. Any other calls
    // IsBreakOnError twice per failure: the first leaves 1, and the second takes the last attempt
    // and ends the load.
    const bool patient = allow_wait_connection && Device::IsMobile();
    return IsBreakOnError(message) || (!patient && IsBreakOnError(message)) ? BreakLoad(nullptr)
                                                                            : Next::RetryLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string message) {
    if (message.empty()) message = "Skip on lost connection";
    kBundlesLog.Error("Load error: " + message + ". URL: " + identifier_);
    // The same error in a row is reported once, which also keeps the double call in Fail from
    // reporting twice.
    if (message != last_error_) Report(message);
    if (attempts_left_ <= 0) return true;
    kBundlesLog.Log(fmt::format("Attempts left:{}", --attempts_left_));
    last_error_ = std::move(message);
    return false;
}

LoadAssetBundle::Next LoadAssetBundle::BreakLoad(const AssetBundlePtr& bundle) {
    ServiceMessage::Hide(0);
    ShowWaiting(network_panel_, false);
    OnLoadDoneReturn(bundle);
    return Next::Stop;
}

void LoadAssetBundle::OnLoadDoneReturn(const AssetBundlePtr& bundle) {
    if (!OnLoadDone && bundle) {
        kBundlesLog.Error(
            "Load '" + bundle->Name() +
            "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
            "recommended to manage the downloaded AssetBundles for free resources.");
    }
    OnLoadDone(bundle);
}

// Empty means that there is no second server, and the callers test for that. With the roots "main"
// and "spare", "main/a" becomes "spare/a".
std::string LoadAssetBundle::AlternativeURL() const {
    return MainRoot().empty() || AlternativeRoot().empty()
               ? ""
               : ReplaceAll(identifier_, MainRoot(), AlternativeRoot());
}

void LoadAssetBundle::HandleNotReachableMessage() {
    // After a first failure last_error_ is never empty, so the panel is no longer changed from
    // here; BreakLoad and Dispose take it down.
    if (last_error_.empty())
        ShowWaiting(network_panel_, SceneLoaderBase::IsLoadingLevel() && !Device::Online());
}

} // namespace ZEB::AssetBundles
