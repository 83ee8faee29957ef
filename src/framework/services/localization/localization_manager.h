#pragma once

#include "framework/services/localization/localization_storage.h"
#include "framework/services/localization/localization_text.h"

namespace ZEB {

// The framework's texts by key and sounds by name, in the current language.
class LocalizationManager {
public:
    using StoragePtr = std::shared_ptr<Localization::LocalizationStorage>;
    using Table = std::optional<Localization::LocalizationText>;

    static constexpr std::string_view earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";

    // With no target, in the language that is detected.
    static void Initialize(StoragePtr storage_handler, Language target);
    static StoragePtr& storage();
    static void SetLanguage(Language lang);
    static Language GetLanguage();
    static SafeEvent<Language>& OnLanguageLoaded() {
        return Localization::LocalizationStorage::OnLanguageLoaded();
    }

    // The last table that loaded.
    static Table& localization_text();
    static Language loaded_text_lang() {
        return localization_text() ? localization_text()->loaded_lang : Language::None;
    }
    // Starts loading a table, if the settings ask for tables at all.
    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(Table result, bool successfully, Language lang);
    static std::string GetString(std::string_view key,
                                 std::string_view defValue = Localization::LocalizationText::empty);
    static std::string_view FileExtension(TextFormat format);

    static void AddSound(const AudioClipPtr& clip, bool multilanguage);
    static AudioClipPtr GetSound(std::string_view name);
};

namespace Audio::LanguageAudio {

inline AudioClipPtr GetSoundByName(std::string_view name, bool /*multilanguage*/) {
    return LocalizationManager::GetSound(name);
}

} // namespace Audio::LanguageAudio
} // namespace ZEB
