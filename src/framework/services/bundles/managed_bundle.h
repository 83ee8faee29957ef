#pragma once

#include "engine/bundles/bundle_manifest.h"
#include "framework/core/settings/path_info.h"
#include "framework/services/bundles/load_asset_bundle.h"

namespace ZEB::AssetBundles {

// One bundle of the settings: where it lies, when it is needed, and the bundle itself once it is loaded. As a
// scene offer it shows nothing, but has the transition load or drop it. It lives as long as the application.
class ManagedBundle final : public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
public:
    using Receiver = LoadAssetBundle::Receiver;

    static constexpr std::string_view globalVersionFolder = "gvf";

    PathInfo path;
    std::string versionFolder{globalVersionFolder};
    int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    bool localized = false;    // one file for each language
    bool awakePrepare = false; // loads in the background after start-up
    bool unloadOnOtherScenes = false;

    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts > 0; }
    bool isInfinityAttemptsRestartAfterError() const {
        return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
    }
    bool isLoaded() const { return bundle_ != nullptr; }
    const AssetBundlePtr& loadedBundle() const { return bundle_; }
    template <class T>
    bool TryLoadAsset(std::string_view name, T& result) const {
        result = {};
        return bundle_ && bundle_->TryLoad(name, result);
    }

    std::string GetURL(Language language) const;
    // The address, in the current language.
    std::string ToString() const;
    std::string name() const;
    float progress() const { return loader_ ? loader_->progress() : isLoaded(); }
    bool operator==(const ManagedBundle& other) const { return path == other.path; }

    // The loader of the next load, made if need be; with an address, it is pointed there.
    LoadAssetBundle& PrepareLoader(const std::string& url = {});
    LoadablePtr GetLoader() { return PrepareLoader().shared_from_this(); }
    BundleHash GetHash() { return PrepareLoader().bundle_hash; }
    bool IsCached();
    bool IsCached(Language language, const BundleHash& hash) const;

    // These set the next load up.
    ManagedBundle& OnNextLoad(Receiver callback) {
        return Chain(PrepareLoader().OnComplete(std::move(callback)));
    }
    ManagedBundle& OnComplete(Receiver callback) { return OnNextLoad(std::move(callback)); }
    ManagedBundle& UnsubscribeNextLoad(const Receiver& callback);
    ManagedBundle& Unsubscripted(const Receiver& callback) { return UnsubscribeNextLoad(callback); }
    ManagedBundle& WaitNetworkReachable(bool wait) {
        return Chain(PrepareLoader().SetWaitNetworkReachable(wait));
    }
    ManagedBundle& AllowUpdateApp(bool allow) { return Chain(PrepareLoader().AllowUpdateApp(allow)); }
    ManagedBundle& AllowRestartAfterError(bool allow) {
        return Chain(PrepareLoader().AllowRestartAfterError(allow));
    }
    ManagedBundle& AllowRestartAfterError(int attempts) {
        return Chain(PrepareLoader().AllowRestartAfterError(attempts));
    }
    ManagedBundle& SetHash(const BundleHash& hash) { return Chain(PrepareLoader().SetHash(hash)); }
    ManagedBundle& SetHash(const BundleManifestPtr& manifest) {
        return manifest ? SetHash(manifest->HashOf(name())) : *this;
    }
    ManagedBundle& SetTargetLang(Language language) { return Chain(PrepareLoader(GetURL(language))); }
    ManagedBundle& OnEachLoad(Receiver callback) { return Chain(eachLoad_ += std::move(callback)); }

    ManagedBundle& LoadOnZeroScene();
    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    void InitDependentLogic();
    bool IsNeedPrepareLoad();

    // What was loaded from it lives for as long as it is used, whatever the argument says.
    void Unload(bool unloadAllLoadedObjects);
    void AbortLoad();
    void Dispose();

    bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return 500; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    bool CanBeShown(const std::string&) override { return false; }
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    SceneNames ScenesList() override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
    std::string OfferScene() override { return name(); }
    bool type() const override { return false; }

private:
    ManagedBundle& Chain(const auto& /*done*/) { return *this; }
    void InitHash();
    // Whether a load has to start.
    bool PrepareLoadAction(std::string_view logged);
    void OnBundleLoaded(const AssetBundlePtr& bundle);

    AssetBundlePtr bundle_;
    std::shared_ptr<LoadAssetBundle> loader_;
    Event<const AssetBundlePtr&> eachLoad_;
};

void FromJson(const Json& json, ManagedBundle& bundle);

// As the bundles' log spells them.
inline std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

} // namespace ZEB::AssetBundles
