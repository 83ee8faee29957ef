/*
 * Loads the main bundle manifest and keeps the outcome, the manifest and the running loader
 * together in one global state. A request joins a running load, is answered at once from a known
 * outcome, or starts a new load with BufferManifest subscribed ahead of the caller's receiver. The
 * version given to the load rests on a counter and a time stamp kept in the prefs. Languages are
 * then found by matching the manifest's bundle names.
 */
#include "framework/services/bundles/main_manifest.h"

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/utility/utils.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::AssetBundles {
namespace {

constexpr int kCounterPeriod = 15;

struct ManifestState {
    MainManifest::State state = MainManifest::State::Empty;
    BundleManifestPtr instance;
    std::shared_ptr<LoadManifestBundle> loader;
};

ManifestState& Current() { return Global<ManifestState>(); }
const PathInfo& LanguagePath() { return BundlesManager::GetBundle(BundlesManager::localizedBundle).path; }

// A new version is what makes a download pass the cache by.
std::uint32_t NextVersion(bool forced) {
    // With an assets version of 7 and a stored counter of 3, a load that is not due asks for 7 * 4
    // = 28. A due one stores 4 and asks for 35, and later loads keep asking for 35 until the next
    // is due.
    const int days = BundlesManager::settings()->update_manifest_delay;
    // Only the Empty state can be due, so a load after Unload asks for the same version again
    // unless it is forced.
    const bool due = Current().state == MainManifest::State::Empty &&
                     (days <= 0 || Utils::HasTimePassed(MainManifest::timeCheckManifestPref, days, true));
    int counter = Prefs::GetInt(MainManifest::lastManifestCachePref) % kCounterPeriod;
    // Offline, neither the counter nor the time moves, so the last version is asked for again.
    if (Device::Online() && (forced || due)) {
        Prefs::SetInt(MainManifest::lastManifestCachePref, ++counter);
        if (days > 0) Utils::SetCurrentTimeToPref(MainManifest::timeCheckManifestPref);
    }
    return ZEBSettings::settings().global_assets_version() * (counter + 1);
}

} // namespace

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
    AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::OnBundle});
}

std::string LoadManifestBundle::GetMainManifestURL() {
    return PathInfo{LanguagePath().prefix, PathInfo::GetPlatformFolderName()}.Path(Language::None);
}

void LoadManifestBundle::OnBundle(const AssetBundlePtr& bundle) {
    // The event is emptied before it is called, so a receiver runs once at most, and one added
    // during the call does not join this round. Without a bundle they get null.
    std::exchange(OnLoadDone, {})(bundle ? BundleManifest::In(*bundle) : nullptr);
}

LoadablePtr MainManifest::GetManifest(LoadManifestBundle::Receiver result_call, bool force_up_version) {
    if (result_call.Empty()) throw std::invalid_argument("result_call");
    // A caller that joins a running load has no say in its version: force_up_version is ignored
    // here.
    if (const auto running = Current().loader)
        return running->OnComplete(std::move(result_call)).shared_from_this();
    // NotFound counts as an answer too, so a failed load is not repeated until someone forces it.
    const bool known = !force_up_version && (GetState() == State::Loaded || GetState() == State::NotFound);
    if (known || !IsEnabledManifestLogic()) {
        // With the manifest logic disabled, even a forced request ends here; it drops the manifest
        // held so far and answers null.
        if (!known) BufferManifest(nullptr);
        result_call(BundleManifestPtr(Current().instance));
        return nullptr;
    }
    // The local pointer keeps the loader alive when BufferManifest clears the shared one.
    const auto loader = Current().loader = std::make_shared<LoadManifestBundle>();
    // NextVersion reads the state, so it must run before the state is set to Empty below;
    // otherwise reloads after Unload could count as due.
    loader->SetVersion(NextVersion(force_up_version))
        .SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
    Current().state = State::Empty;
    loader->OnComplete(&BufferManifest).OnComplete(std::move(result_call)).LoadOnZeroScene();
    return loader;
}

MainManifest::State MainManifest::GetState() { return Current().state; }

void MainManifest::BufferManifest(const BundleManifestPtr& manifest) {
    Current() = {manifest ? State::Loaded : State::NotFound, manifest, nullptr};
}

void MainManifest::Unload() {
    Current().instance = nullptr;
    Current().state = State::Unloaded;
}

bool MainManifest::IsEnabledManifestLogic() {
    return BundlesManager::settings() &&
           !HasState(BundlesManager::settings()->manifest_state, ManifestLogic::Disabled);
}

void MainManifest::UpdateAvailableLanguagesList(const BundleManifestPtr& manifest) {
    // The result can be dereferenced because it is empty only for a null manifest.
    if (manifest && HasState(BundlesManager::settings()->manifest_state, ManifestLogic::CheckLanguages))
        ZEBSettings::settings().available_languages = *GetAvailableInManifes(manifest, nullptr);
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const BundleManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        if (Device::Profile().developmentBuild) {
            Utility::kBundlesLog.Warning(
                "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset "
                "Bundle with main Manifest must be placed: " +
                LoadManifestBundle::GetMainManifestURL());
        }
        return std::nullopt;
    }
    std::vector<Language> languages = ZEBSettings::settings().localized_local_storage;
    for (const auto& [name, hash] : manifest->bundles) {
        // Cuts the postfix by length alone: with a postfix of 6 characters, a name of 13 keeps its
        // first 7. The min stops the subtraction from wrapping round, so a name of 4 characters
        // becomes empty.
        const auto language = Utils::ToEnum<Language>(
            name.substr(0, name.size() - std::min(name.size(), LanguagePath().postfix.size())));
        if (language == Language::None && not_localized_result) not_localized_result->push_back(name);
        if (language != Language::None && std::ranges::count(languages, language) == 0)
            languages.push_back(language);
    }
    return languages;
}

} // namespace ZEB::AssetBundles
