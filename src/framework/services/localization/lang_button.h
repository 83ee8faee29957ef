#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/localization/language.h"

namespace ZEB::Localization {

// Shows the framework's language as a flag, in the image on its object, and as a label in that language.
class LangButton final : public Component {
public:
    struct Flag {
        std::string name; // of its language
        SpritePtr sprite;
    };

    std::vector<Flag> lang_array;
    Ref<Object> parentSettings; // hidden when there is no language to choose
    Ref<Label> language_text;
    Ref<Object> toggles_parrent;
    TemplatePtr toggle_prefab;

    static std::string GetLangText(Language lang);
    SpritePtr GetLangSprite(Language lang) const;
    Ref<Image> GetButtonImage() const { return object->Get<Image>(); }
    void SetSprite(Language lang);

    void ParseIcons();
    // Replaces the children of `toggles_parrent` by a toggle for each flag.
    void SpawnToggles();

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::pair<Language, SpritePtr>> lang_icons_; // in the order of the flags
};

// Switches to its language when the toggle on its object is turned on. It hides if that language is not
// offered.
class LangToggle final : public Component {
public:
    Language lang = Language::None;

    void OnValueChanged(bool enabled) const;

private:
    void OnInit() override;
};

} // namespace ZEB::Localization
