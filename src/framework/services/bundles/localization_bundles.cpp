/*
 * Fills the sound tables from two bundles, one that depends on the language and one that does not.
 * The manifest's answer starts both loads in InitMainManifest; a loaded bundle goes through
 * LoadAudioAsync to TakeSounds, which fills its table and reports the language ready. target_lang_
 * is the language being aimed at and loaded_lang the one in use, and the two differ while a change
 * is under way. When a language cannot be had, the code stays with the loaded one or falls back to
 * the main one.
 */
#include "framework/services/bundles/localization_bundles.h"

#include "framework/core/host/awake_static.h"
#include "framework/core/scenes/loadable_async_operation.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::Localization {
namespace {

using namespace AssetBundles;
using Utility::kLocalizationLog;

ManagedBundle& LanguageBundle() { return BundlesManager::GetBundle(BundlesManager::localizedBundle); }
bool HasManifest() { return MainManifest::GetState() == MainManifest::State::Loaded; }

} // namespace

LocalizationBundles::LocalizationBundles() {
    MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest}, false);
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    return language == Language::None ? "" : LanguageBundle().path.Path(language);
}

// Before a target is set, the detected language stands in for it.
Language LocalizationBundles::GetLoadedLang() const {
    return target_lang_ != Language::None ? target_lang_ : Languages::DetectLanguage(true);
}

void LocalizationBundles::InitMainManifest(const BundleManifestPtr& manifest) {
    BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
        .OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
    // Must come before InitLanguage, which asks whether the language is available.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
    if (required_lang == target_lang_) return;
    // A load for the previous target is dropped first, as the same bundle object is about to be
    // pointed at another language.
    LanguageBundle().AbortLoad();
    const Language main = Languages::GetMainLanguage();
    // Without a manifest nobody knows which languages exist, so the required one is tried as it
    // is. With one, a missing language gives way to the loaded language, or to the main one if
    // nothing is loaded. If the main one itself is missing and nothing is loaded, there is nothing
    // left to try.
    if (HasManifest() && !Languages::IsAvailable(required_lang)) {
        if (loaded_lang == Language::None && required_lang == main)
            return kLocalizationLog.Error("Initialization language are skipped because " + NameOf(main) +
                                          " bundles not found.");
        required_lang = loaded_lang != Language::None ? loaded_lang : main;
    }
    SetTarget(required_lang);
    // Happens when the player returns to the language in use, or when a missing one gave way to
    // it: the target is set and announced, but nothing is loaded.
    if (required_lang == loaded_lang) return;

    // Without a manifest, a language other than the main one is just a guess, so its failure
    // should bring neither retries nor a request to update the game.
    const bool shouldExist = HasManifest() || required_lang == main;
    LanguageBundle()
        .SetTargetLang(required_lang)
        .OnNextLoad({this, &LocalizationBundles::OnLanguageBundle})
        .AllowRestartAfterError(shouldExist)
        .AllowUpdateApp(shouldExist)
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
}

void LocalizationBundles::SetTarget(Language language) {
    // Set before the event, so that listeners which ask for the language get the new one.
    target_lang_ = language;
    OnTargetChanged(language);
}

void LocalizationBundles::OnLanguageBundle(const AssetBundlePtr& bundle) {
    if (bundle) return LoadAudioAsync(bundle, target_lang_);
    if (BundlesManager::settings()->debug_mode)
        kLocalizationLog.Warning("InitLanguage failure - AssetBundle is null!");
    // A failed change leaves the language in use. With none in use, the main language is tried,
    // and if that was the one that failed, it is declared ready without sounds, which keeps the
    // fallback from going round in circles.
    if (loaded_lang != Language::None) return;
    const Language main = Languages::GetMainLanguage();
    if (target_lang_ == main) SetReadyLanguage(main, false);
    else InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(const AssetBundlePtr& bundle) {
    if (bundle) LoadAudioAsync(bundle, Language::None);
    else kLocalizationLog.Error("InitNonLanguage failure - AssetBundle is null!");
}

void LocalizationBundles::LoadAudioAsync(AssetBundlePtr bundle, Language language) {
    const auto reading = std::make_shared<AsyncOperation>();
    // The callback holds the bundle, so it stays alive until its sounds are taken. It is set
    // before the operation is completed through NextFrameCall, and in between the operation counts
    // as a load for the next scene.
    reading->WhenDone({this, [this, bundle, language] { TakeSounds(*bundle, language); }});
    std::make_shared<LoadableAsyncOperation>(reading)->LoadForNextScene();
    NextFrameCall::Add([reading] { reading->Complete(); });
}

void LocalizationBundles::TakeSounds(const AssetBundle& bundle, Language language) {
    const bool localized = language != Language::None;
    if (localized && language != target_lang_) return; // The player has chosen another meanwhile.
    Sounds& table = localized ? language_sounds : nonlanguage_sounds;
    const std::vector<AudioClipPtr> clips = bundle.LoadAllSounds();
    // A bundle without clips leaves the old table in place instead of emptying it.
    if (clips.empty())
        kLocalizationLog.Error(
            fmt::format("{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized"));
    else table.clear();
    for (const AudioClipPtr& clip : clips) AddSound(clip, table);
    if (localized) SetReadyLanguage(language, true);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    language_sounds.clear();
    LanguageBundle().Unload(true);
    // Keeps InitLanguage from falling back to a language whose sounds have just been released.
    loaded_lang = Language::None;
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done();
    if (ZEBSettings::AllowedAssetBundles())
        LocalizationManager::Initialize(std::make_shared<LocalizationBundles>(), Language::None);
}

} // namespace ZEB::Localization
