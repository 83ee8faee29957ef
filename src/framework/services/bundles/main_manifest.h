#pragma once

#include "engine/bundles/bundle_manifest.h"
#include "framework/services/bundles/load_asset_bundle.h"
#include "framework/services/localization/language.h"

namespace ZEB::AssetBundles {

// Loads the bundle that holds the manifest, with no retries and no dialog.
class LoadManifestBundle final : public LoadAssetBundle {
public:
    using Receiver = Callback<void(const BundleManifestPtr&)>;

    explicit LoadManifestBundle(std::string url = GetMainManifestURL());
    static std::string GetMainManifestURL();

    Event<const BundleManifestPtr&> OnLoadDone;

    LoadManifestBundle& OnComplete(Receiver callback) {
        OnLoadDone += std::move(callback);
        return *this;
    }

private:
    void OnBundle(const AssetBundlePtr& bundle);
};

// The list of published bundles, which gives their versions and the languages that have content. It is
// fetched anew every few days, and comes from the cache in between.
class MainManifest {
public:
    enum class State { Empty, Unloaded, Loaded, NotFound };

    static constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion";
    static constexpr std::string_view timeCheckManifestPref = "MainManifestLastTime";

    // Calls back with the manifest or null. Gives the load unit, or null when the answer came at once.
    static LoadablePtr GetManifest(LoadManifestBundle::Receiver result_call, bool force_up_version);
    static State GetState();
    static void BufferManifest(const BundleManifestPtr& manifest);
    static void Unload();
    static bool IsEnabledManifestLogic();

    static void UpdateAvailableLanguagesList(const BundleManifestPtr& manifest);
    // The languages that come with the game, and those that have a bundle.
    static std::optional<std::vector<Language>> GetAvailableInManifes(
        const BundleManifestPtr& manifest, std::vector<std::string>* not_localized_result);
};

} // namespace ZEB::AssetBundles
