#pragma once

#include "engine/ui/label.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::Localization {

// Keeps the label on its object in the current language, while it is enabled.
class LanguageTextKey : public Component {
public:
    std::string text_key;
    std::string defaultValue; // when empty, the label's own text

protected:
    void OnEnable() override {
        Refresh(Language::None);
        LocalizationManager::OnLanguageLoaded() += {this, &LanguageTextKey::Refresh};
    }

private:
    void OnDisable() override {
        LocalizationManager::OnLanguageLoaded() -= {this, &LanguageTextKey::Refresh};
    }

    void Refresh(Language) {
        Label& label = *object->Get<Label>();
        if (defaultValue.empty()) defaultValue = label.Text();
        label.SetText(LocalizationManager::GetString(text_key, defaultValue));
    }
};

// The older form, whose key is one of a fixed list and which has no default. Prefer LanguageTextKey.
class LanguageText final : public LanguageTextKey {
public:
    enum class AliasNames { play_btn };

    AliasNames alias = AliasNames::play_btn;

private:
    void OnEnable() override {
        constexpr std::string_view kKeys[] = {"play_btn"};
        text_key = kKeys[static_cast<int>(alias)];
        defaultValue = LocalizationText::empty;
        LanguageTextKey::OnEnable();
    }
};

} // namespace ZEB::Localization
