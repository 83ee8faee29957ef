#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "framework/core/host/safe_event.h"
#include "framework/services/localization/language.h"

namespace ZEB::Localization {

// The sounds of the current language, and those that all languages share, by name in any case.
class LocalizationStorage {
public:
    using Sounds = std::map<std::string, AudioClipPtr>;

    virtual ~LocalizationStorage() = default;

    // The framework's one event for a change of language.
    static SafeEvent<Language>& OnLanguageLoaded() { return Global<SafeEvent<Language>>(); }

    // With the language that is detected.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual bool TryGetSoundLang(std::string_view name, AudioClipPtr& clip) const;
    // While there are no such sounds at all, it "finds" no clip, so that nothing is logged.
    virtual bool TryGetSoundNonLang(std::string_view name, AudioClipPtr& clip) const;

    // A second clip of a name is refused.
    static void AddSound(const AudioClipPtr& clip, Sounds& table);

    Sounds language_sounds, nonlanguage_sounds;

protected:
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

// Takes the sounds from the packaged resources.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language required_lang) override;

private:
    void InitLanguageSounds(Language lang);
};

struct InitLocalization {
    // The start-up step that picks the language, unless its sounds come from bundles.
    static void Init();
};

} // namespace ZEB::Localization
