#pragma once

#include "framework/services/bundles/managed_bundle.h"

namespace ZEB::AssetBundles {

// What the main manifest is used for.
enum class ManifestLogic { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
    return (int(current) & int(valid)) == int(valid);
}

// The contents of assets/AssetBundlesSettings.json.
struct BundlesSettingsData {
    BundlesSettingsData();

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    int update_manifest_delay = 7; // days; 0 for every start
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    std::string global_bundle_storage_alernativePath;
    std::vector<std::shared_ptr<ManagedBundle>> bundles; // The first two hold the sounds.
};

void FromJson(const Json& json, BundlesSettingsData& settings);

// Decides when each of the settings' bundles is loaded. Nothing but the start-up step and the update may be
// used while the project settings have bundles switched off.
class BundlesManager {
public:
    static constexpr std::string_view kAsset = "AssetBundlesSettings.json";
    static constexpr int localizedBundle = 0, nonLocalizedBundle = 1;

    static void StaticAwake();
    // Null while bundles are switched off.
    static BundlesSettingsData* settings();
    static BundlesSettingsData* Init() { return settings(); }

    static int CountBundles() { return static_cast<int>(settings()->bundles.size()); }
    static ManagedBundle& GetBundle(int index) { return *settings()->bundles.at(index); }
    static ManagedBundle* GetBundle(std::string_view postfix);
    static void LoadForNextScene(int bundleIndex, ManagedBundle::Receiver completed) {
        GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadForNextScene();
    }
    static void LoadAsync(int bundleIndex, ManagedBundle::Receiver completed) {
        GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadAsync();
    }

    // Fetches the manifest anew, and if there is one, loads the bundles and the scene again.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene(const BundleManifestPtr& manifest);
    static void ReloadAllBundlesAndScene();
    static void AddReloadBundlesToHiddenMenu(Ref<Object> parent);
};

} // namespace ZEB::AssetBundles
