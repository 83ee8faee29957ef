/*
 * Reads the bundle settings, loads bundles in the background and reloads them after an update. At
 * start-up StaticAwake asks for the manifest, whose answer reaches PrepareLoaders; that readies
 * the bundles and subscribes ZeroSceneUnload to scene loads, which in turn starts PrepareNext. The
 * settings and the position in that row of loads live in one shared BundleService.
 */
#include "framework/services/bundles/bundles_manager.h"

#include "engine/core/assets.h"
#include "framework/core/host/awake_static.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/devmenu/canvas_constructor.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;

struct BundleService {
    BundleService() {
        // With bundles switched off, settings stays empty, and so BundlesManager::settings()
        // returns null. Otherwise the defaults are built first and the asset is read over them.
        if (!ZEBSettings::AllowedAssetBundles()) return;
        Assets::TryLoad(BundlesManager::kAsset, settings.emplace());
        Utility::kBundlesLog.SetEnabled(settings->debug_mode);
    }

    std::optional<BundlesSettingsData> settings;
    int prepareNowIndex = 0;
};

// One bundle at a time, so that the background never competes with itself.
void PrepareNext(const AssetBundlePtr& /*previous*/) {
    // The index is shared, so each finished load goes on where the last one stopped. It moves on
    // before the load starts: with three bundles of which the second needs nothing, the first call
    // loads 0 and leaves 1, and the next skips 1, loads 2 and leaves 3, which ends the row.
    for (int& index = Global<BundleService>().prepareNowIndex; index < BundlesManager::CountBundles();) {
        if (BundlesManager::GetBundle(index++).IsNeedPrepareLoad())
            return BundlesManager::LoadAsync(index - 1, &PrepareNext);
    }
}

void ZeroSceneUnload(Ref<Scene> /*loaded*/) {
    if (std::ranges::any_of(World::LoadedScenes(), [](Ref<Scene> scene) { return scene->BuildIndex() == 0; }))
        return;
    // Unsubscribed before the row starts, so that later scene loads do not start it again.
    World::SceneLoaded() -= &ZeroSceneUnload;
    PrepareNext(nullptr);
}

void PrepareLoaders(const BundleManifestPtr&) {
    for (const auto& bundle : BundlesManager::settings()->bundles) bundle->InitDependentLogic();
    World::SceneLoaded() += &ZeroSceneUnload;
}

} // namespace

BundlesSettingsData::BundlesSettingsData() {
    for (const char* postfix : {".locale", "nonlanguage.locale"})
        bundles.emplace_back(std::make_shared<ManagedBundle>())->path = PathInfo::WithPostfix(postfix, false);
}

void FromJson(const Json& json, ManifestLogic& logic) {
    using enum ManifestLogic;
    // The position in the list of names is not the enum's value: "CheckAll" is at position 3 but
    // has the value 6, which holds the bits 2 and 4, so HasState finds both checks in it.
    logic = std::array{Disabled, CheckLanguages, CheckHashVersion, CheckAll}.at(
        json.AsChoice<int>({"Disabled", "CheckLanguages", "CheckHashVersion", "CheckAll"}));
}

void FromJson(const Json& json, std::shared_ptr<ManagedBundle>& bundle) {
    FromJson(json, *(bundle = std::make_shared<ManagedBundle>()));
}

void FromJson(const Json& json, BundlesSettingsData& settings) {
    json.Read("manifest_state", settings.manifest_state);
    json.Read("update_manifest_delay", settings.update_manifest_delay);
    json.Read("debug_mode", settings.debug_mode);
    json.Read("wait_network_for_sounds", settings.wait_network_for_sounds);
    json.Read("global_bundle_storage_alernativePath", settings.global_bundle_storage_alernativePath);
    json.Read("bundles", settings.bundles);
    // The manager reaches the two bundles of sounds by the fixed indexes 0 and 1, so a list of one
    // is refused here.
    if (std::ssize(settings.bundles) <= BundlesManager::nonLocalizedBundle)
        throw JsonError("bundles: expected the two bundles of sounds at least");
}

BundlesSettingsData* BundlesManager::settings() {
    std::optional<BundlesSettingsData>& settings = Global<BundleService>().settings;
    return settings ? &*settings : nullptr;
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done();
    if (ZEBSettings::AllowedAssetBundles()) MainManifest::GetManifest(&PrepareLoaders, false);
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix) {
    for (const auto& bundle : settings()->bundles) {
        if (bundle->path.postfix == postfix) return bundle.get();
    }
    return nullptr;
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
    MainManifest::GetManifest([](const BundleManifestPtr& manifest) { ReloadAllBundlesAndScene(manifest); },
                              false);
}

void BundlesManager::ReloadAllBundlesAndScene(const BundleManifestPtr& manifest) {
    if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
    for (const auto& bundle : settings()->bundles) {
        if (!bundle->isLoaded()) continue;
        // The flag is off just while Unload runs, so that Unload does not see a bundle that all
        // scenes need; the old value is back before the new load is asked for.
        const bool neededEverywhere = std::exchange(bundle->dependentAllScenes, false);
        bundle->Unload(false);
        bundle->dependentAllScenes = neededEverywhere;
        bundle->LoadForNextScene();
    }
    // Comes last, so that the loads for the next scene are already requested when the current
    // scene is entered again.
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void BundlesManager::AddReloadBundlesToHiddenMenu(Ref<Object> parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", &UpdateAndReloadAllBundles);
}

} // namespace ZEB::AssetBundles
