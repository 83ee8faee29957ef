#pragma once

#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/bundle_hash.h"
#include "framework/core/scenes/loadable_object.h"

class BundleRequest;

namespace ZEB {
class WarningPanel;
}

namespace ZEB::AssetBundles {

// The load unit that brings one bundle into memory: from a file, or over https with a cache, a wait for the
// network, retries and a second server. Its receivers get the bundle or null, unless it is disposed first, or
// the server has dropped the file and the player is asked to update the game.
class LoadAssetBundle : public LoadableObject {
public:
    using Receiver = Callback<void(const AssetBundlePtr&)>;

    static constexpr const char* analyticsTable = "asset_bundle";
    static constexpr int kDefaultAttempts = 3;

    explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

    Event<const AssetBundlePtr&> OnLoadDone;
    BundleHash bundle_hash; // all zero for the global version
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = kDefaultAttempts; // failures that may be retried

    // Once it is set, all downloads go there until the application ends.
    static bool& isUsingAlternativeServer();

    LoadAssetBundle& OnComplete(Receiver callback) {
        OnLoadDone += std::move(callback);
        return *this;
    }
    LoadAssetBundle& SetHash(BundleHash hash) { return With(bundle_hash, hash); }
    LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(BundleHash::Version(version)); }
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetWaitNetworkReachable(bool wait) { return With(allow_wait_connection, wait); }
    LoadAssetBundle& AllowUpdateApp(bool allow) { return With(allow_update_app_dialogue, allow); }
    LoadAssetBundle& AllowRestartAfterError(bool allow) {
        return With(allowed_attempts, allow ? kDefaultAttempts : 0);
    }
    LoadAssetBundle& AllowRestartAfterError(int attempts) { return With(allowed_attempts, attempts); }
    // These two make a unit that is done loadable again.
    LoadAssetBundle& SetURL(std::string url) { return With(identifier_, std::move(url)).Reset(); }
    LoadAssetBundle& Reset() { return With(isDone_, false).With(loadPrepared_, false); }
    LoadAssetBundle& ClearAllCachedVersions();

    bool IsCached() const;
    // Reads a local file at once.
    AssetBundlePtr Load();
    void HandleWaitServerConnection(bool isShow);

    float progress() const override { return isDone_ ? 1 : requestProgress_; }
    void Dispose() override;

private:
    enum class Next { Stop, RetryAtOnce, RetryLater, AwaitUpdate };

    template <class T>
    LoadAssetBundle& With(T& option, T value) {
        option = std::move(value);
        return *this;
    }

    Routine GetInstruction() override;
    Routine LoadLocal();
    Routine LoadFromWeb();
    Routine Download();
    // Ends with a request that is not done when that has stalled, or the unit was disposed.
    Routine Follow(std::shared_ptr<BundleRequest> request);

    Next Judge(BundleRequest& request, const std::string& url);
    Next OnNotFound(const std::string& url);
    Next OnCutShort(const BundleRequest& request, const std::string& url);
    Next OnAnswer(const BundleRequest& request, const std::string& url);
    Next SwitchServer();
    Next Fail(const std::string& message);
    bool IsBreakOnError(std::string message);
    Next BreakLoad(const AssetBundlePtr& bundle);
    void OnLoadDoneReturn(const AssetBundlePtr& bundle);

    std::string AlternativeURL() const;
    void HandleNotReachableMessage();

    int attempts_left_ = kDefaultAttempts;
    int cutShortInARow_ = 0;
    std::string last_error_;
    bool cached_version_ = false;
    float requestProgress_ = 0;
    Ref<WarningPanel> network_panel_, server_panel_;
};

} // namespace ZEB::AssetBundles
