/*
 * Brings one configured bundle into memory and holds it there. Settings for the next load gather
 * on a loader that PrepareLoader makes on demand; a load call starts it unless the held bundle
 * already has the wanted name. OnBundleLoaded then puts the new bundle in place of the old one and
 * lets the loader go. Scene changes reach it through TryShow, which loads or drops the bundle
 * according to the target scene.
 */
#include "framework/services/bundles/managed_bundle.h"

#include "engine/bundles/bundle_cache.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;
using Utility::kBundlesLog;

bool Logged(bool cached) {
    kBundlesLog.Log(fmt::format("Cached {}", TrueOrFalse(cached)));
    return cached;
}

} // namespace

void FromJson(const Json& json, ManagedBundle& bundle) {
    bundle.path = json.Require<PathInfo>("path");
    json.Read("versionFolder", bundle.versionFolder);
    json.Read("allowRestartAfterErrorAttemts", bundle.allowRestartAfterErrorAttemts);
    json.Read("dependentScenesArray", bundle.dependentScenesArray);
    json.Read("dependentAllScenes", bundle.dependentAllScenes);
    json.Read("localized", bundle.localized);
    json.Read("awakePrepare", bundle.awakePrepare);
    json.Read("unloadOnOtherScenes", bundle.unloadOnOtherScenes);
}

std::string ManagedBundle::GetURL(Language language) const {
    return versionFolder == globalVersionFolder
               ? path.Path(language)
               : path.Path(language, PathInfo::GetPlatformFolderName(), versionFolder);
}

std::string ManagedBundle::ToString() const {
    return GetURL(localized ? LocalizationManager::GetLanguage() : Language::None);
}
// While there is a loader, this names what will be loaded, not what is held. After SetTargetLang
// with another language it therefore differs from the held bundle's name, which is how
// PrepareLoadAction knows that a load is needed.
std::string ManagedBundle::name() const {
    return BundleCache::FileNameOf(loader_ ? loader_->identifier() : ToString());
}
bool ManagedBundle::IsCached() { return Logged(PrepareLoader().IsCached()); }
bool ManagedBundle::IsCached(Language language, const BundleHash& hash) const {
    return Logged(BundleCache::Has(GetURL(language), hash));
}

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
    // A loader that failed goes here, before anything is asked of it that would be lost with it.
    if (loader_ && loader_->isDone()) AbortLoad();
    // Without an address, a loader in preparation is returned with its settings untouched. With
    // one, it is pointed there and its attempts and version are set anew, so SetTargetLang has to
    // come before AllowRestartAfterError or SetHash in a chain.
    if (loader_ && url.empty()) return *loader_;
    if (loader_) loader_->SetURL(url);
    else loader_ = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    loader_->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    InitHash();
    return *loader_;
}

void ManagedBundle::InitHash() {
    if (HasState(BundlesManager::settings()->manifest_state, ManifestLogic::CheckHashVersion)) {
        // The answer may come at once or much later, and the receiver holds a bare this, so the
        // bundle must outlive the manifest's load.
        MainManifest::GetManifest(
            [this](const BundleManifestPtr& manifest) {
                // By then the load may be over or aborted. SetHash would make a new loader through
                // PrepareLoader, so it is called only while one exists.
                if (loader_) SetHash(manifest);
            },
            false);
    } else if (versionFolder == globalVersionFolder) {
        loader_->SetGlobalVersion();
    } else {
        loader_->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Receiver& callback) {
    if (loader_) loader_->OnLoadDone -= callback;
    return *this;
}

bool ManagedBundle::PrepareLoadAction(std::string_view logged) {
    if (bundle_ && bundle_->Name() == name()) {
        // No load will run, so the receivers waiting on the loader are given the held bundle here.
        // The member is cleared first, so a receiver that prepares another load gets a fresh
        // loader. The copied pointer keeps the bundle alive even if a receiver unloads it.
        if (const auto idle = std::exchange(loader_, nullptr)) {
            idle->OnLoadDone(AssetBundlePtr(bundle_));
            idle->Dispose();
        }
        kBundlesLog.Log("Already loaded bundle: " + name());
        return false;
    }
    const Receiver keep{this, &ManagedBundle::OnBundleLoaded};
    // Removing the handler before adding it keeps it subscribed once when loads are requested
    // repeatedly on the same loader. OnNextLoad also ensures that loader_ is set when this returns
    // true.
    UnsubscribeNextLoad(keep).OnNextLoad(keep);
    kBundlesLog.Log(std::string(logged) + name());
    return true;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    // Through a copy: a load that ends at once may replace the loader.
    if (PrepareLoadAction("Init Zero scene load bundle: ")) std::shared_ptr(loader_)->LoadOnZeroScene();
    return *this;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    kBundlesLog.Log(fmt::format("State: {}", TrueOrFalse(loader_ && loader_->isDone())));
    if (PrepareLoadAction("Init load for next scene bundle: ")) loader_->LoadForNextScene();
    return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
    if (PrepareLoadAction("Init Async load bundle: ")) std::shared_ptr(loader_)->LoadAsync();
    return *this;
}

void ManagedBundle::OnBundleLoaded(const AssetBundlePtr& bundle) {
    // After a failure the old bundle stays in use. The finished loader stays as well, until the
    // next PrepareLoader discards it.
    if (!bundle) return kBundlesLog.Log("OnBundleLoaded is Null");
    Unload(true);
    // Set before the listeners are called, so they already find the new bundle through
    // loadedBundle.
    bundle_ = bundle;
    eachLoad_(bundle);
    loader_ = nullptr;
    kBundlesLog.Log("Loaded in memory " + bundle->Name());
}

void ManagedBundle::InitDependentLogic() {
    // IsEmpty is also true for a bundle that all scenes need, so such a bundle is not offered and
    // TryShow cannot drop it on a scene change.
    if (!IsEmpty()) SceneLoaderBase::AddOffer(shared_from_this());
    if (dependentAllScenes || ScenesList().contains(SceneLoaderBase::GetTargetSceneName()))
        LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
    if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
    // A bundle that is dropped outside its scenes is loaded early only to fill the cache: with one
    // dependent scene and unloadOnOtherScenes set, this is true until the file is cached. The
    // cache is asked last because that may create a loader.
    return !unloadOnOtherScenes || dependentScenesArray.empty() || !IsCached();
}

void ManagedBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    if (!bundle_) return;
    kBundlesLog.Log("Unload from memory " + bundle_->Name());
    if (dependentAllScenes)
        kBundlesLog.Error(bundle_->Name() +
                          " is dependent all scenes but you call unload Bundle. You must Load again for use "
                          "Assets from Bundle");
    bundle_ = nullptr;
}

void ManagedBundle::AbortLoad() {
    if (const auto loader = std::exchange(loader_, nullptr)) loader->Dispose();
}

void ManagedBundle::Dispose() {
    // The load is stopped first, so that it cannot put a bundle back after the unload.
    AbortLoad();
    Unload(false);
}

OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    kBundlesLog.Log("Check '" + name() + "'bundle dependencies for scene " + target_scene);
    // Reloading the same scene changes nothing.
    if (current_scene == target_scene) return OfferReply::Skipped;
    const bool needed = ScenesList().contains(target_scene);
    // Without unloadOnOtherScenes the bundle stays in memory, and a later return to its scene
    // needs no load.
    if (!needed && unloadOnOtherScenes) Unload(false);
    if (needed && !isLoaded()) LoadForNextScene();
    return OfferReply::Skipped;
}

} // namespace ZEB::AssetBundles
