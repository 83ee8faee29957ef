#pragma once

#include "engine/bundles/bundle_manifest.h"
#include "framework/services/localization/localization_storage.h"

namespace ZEB::Localization {

// Takes the sounds from the first two bundles: one for the language, and one for all languages. Until a new
// language has arrived, the old one's sounds stay. It lives as long as the application.
class LocalizationBundles final : public LocalizationStorage, public Tracked {
public:
    LocalizationBundles();

    Event<Language> OnTargetChanged;

    // Empty for no language.
    static std::string GetLangBundlePath(Language language);

    void InitMainManifest(const BundleManifestPtr& manifest);
    // The first language is chosen when the manifest has answered.
    void InitLanguage() override {}
    void InitLanguage(Language required_lang) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override {
        return target_lang_ == loaded_lang && LocalizationStorage::IsLanguageReady();
    }
    void LanguageBundleFreeMemory();

private:
    void SetTarget(Language language);
    void OnLanguageBundle(const AssetBundlePtr& bundle);
    void InitNonLanguage(const AssetBundlePtr& bundle);
    // For no language, the sounds are those that all share.
    void LoadAudioAsync(AssetBundlePtr bundle, Language language);
    void TakeSounds(const AssetBundle& bundle, Language language);

    Language target_lang_ = Language::None;
};

struct LocalizationBundlesStorage {
    // The start-up step that picks the language when its sounds come from bundles.
    static void Init();
};

} // namespace ZEB::Localization
