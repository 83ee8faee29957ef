/*
 * Fills a language picker from authored flags and keeps it in step with the current language. The
 * flags become a list of language and sprite pairs when the button initialises, and both the
 * button's picture and the spawned toggles are taken from that list. A toggle that is switched on
 * asks Languages for the change, which comes back through the OnLangChange event; the button
 * listens to it only while enabled.
 */
#include "framework/services/localization/lang_button.h"

#include "engine/ui/control.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/languages.h"

namespace ZEB::Localization {
namespace {

using Utility::kLocalizationLog;
using enum Language;

constexpr std::pair<Language, std::string_view> kLabels[] = {
    {Belarusian, "Мова: Беларуская"},
    {Catalan, "Idioma: català"},
    {Chinese, "语言中文"},
    {Czech, "Jazyk: čeština"},
    {Danish, "Sprog: dansk"},
    {Dutch, "Taal: Nederlands"},
    {Finnish, "Suomalainen"},
    {French, "Langue: Française"},
    {German, "Sprache: Deutsche"},
    {Greek, "ελληνική γλώσσα"},
    {Indonesian, "Bahasa: Indonesia"},
    {Italian, "lingua italiana"},
    {Japanese, "日本語"},
    {Korean, "언어 한국어"},
    {Norwegian, "Norsk språk"},
    {Polish, "Język: Polski"},
    {Portuguese, "Idioma: Portugues"},
    {Romanian, "limba română"},
    {Russian, "Язык: Русский"},
    {Spanish, "Lengua: Española"},
    {Turkish, "Dil Türkçe"},
    {Ukrainian, "Мова: Українська"},
    {Vietnamese, "Tiếng việt"},
    {Hindi, "भाषा हिंदी"},
};

// The value for a language in a list of pairs, or null.
auto* Lookup(auto& pairs, Language lang) {
    const auto found = std::ranges::find_if(pairs, [lang](const auto& pair) { return pair.first == lang; });
    // The pointer leads into the list itself, so ParseIcons can overwrite through it, but it is
    // good only until the list grows.
    return found == std::end(pairs) ? nullptr : &found->second;
}

void SetUpToggle(Object& root, Language lang, SpritePtr flag) {
    root.name = NameOf(lang);
    root.SetLocalScale(Vec3(1));
    const Ref<Toggle> toggle = root.Get<Toggle>();
    if (!toggle) return;
    // Only an authored face: the picture of a toggle's own object may be its frame, not its flag.
    if (const Ref<Image> face = toggle->face.As<Image>()) face->sprite = std::move(flag);
    if (const Ref<LangToggle> choice = root.Get<LangToggle>()) choice->lang = lang;
    if (const Ref<ToggleGroup> group = root.Parent()->Get<ToggleGroup>()) toggle->group = group;
}

} // namespace

std::string LangButton::GetLangText(Language lang) {
    const std::string_view* label = Lookup(kLabels, lang);
    // Languages without a row get an English line: Swedish gives "Language: Swedish".
    return label ? std::string(*label) : "Language: " + NameOf(lang);
}

SpritePtr LangButton::GetLangSprite(Language lang) const {
    if (const SpritePtr* sprite = Lookup(lang_icons_, lang)) return *sprite;
    kLocalizationLog.Error("Language icon not found for name: " + NameOf(lang));
    return nullptr;
}

void LangButton::SetSprite(Language lang) {
    // A missing flag is logged and leaves the earlier picture in place, while the label still
    // changes.
    if (SpritePtr sprite = GetLangSprite(lang)) GetButtonImage()->sprite = std::move(sprite);
    if (language_text) language_text->SetText(GetLangText(lang));
}

// A repeated name keeps its first place but takes the last sprite: French a, German b, French c
// ends as French c, German b. Flags without a sprite are dropped silently, names that match no
// language with an error.
void LangButton::ParseIcons() {
    lang_icons_.clear();
    for (const auto& [name, sprite] : lang_array) {
        if (!sprite) continue;
        const auto lang = Utils::ToEnum<Language>(name);
        if (lang == None) kLocalizationLog.Error("Icon Key should be language name, but is: " + name);
        else if (SpritePtr* earlier = Lookup(lang_icons_, lang)) *earlier = sprite;
        else lang_icons_.emplace_back(lang, sprite);
    }
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) return;
    if (lang_icons_.empty()) ParseIcons();
    for (const Ref<Object>& old : toggles_parrent->Children()) old->Destroy();
    for (const auto& icon : lang_icons_)
        toggle_prefab->Instantiate(toggles_parrent,
                                   [&](Object& root) { SetUpToggle(root, icon.first, icon.second); });
}

void LangButton::OnInit() {
    ParseIcons();
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
}

void LangButton::OnEnable() {
    // Catches up with changes made while the button was disabled and not listening.
    SetSprite(Languages::GetLanguage());
    Languages::OnLangChange() += {this, &LangButton::SetSprite};
}

void LangButton::OnDisable() { Languages::OnLangChange() -= {this, &LangButton::SetSprite}; }

void LangToggle::OnInit() {
    if (!Languages::IsAvailable(lang)) return object->SetActive(false);
    const Ref<Toggle> toggle = object->Get<Toggle>();
    // Turned on before subscribing, so that showing the current choice does not itself count as
    // choosing and call SetLanguage.
    if (lang == Languages::GetLanguage()) toggle->SetOn(true);
    toggle->changed += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool enabled) const {
    // A toggle that goes off reports false, which must not set anything.
    if (enabled) Languages::SetLanguage(lang);
}

} // namespace ZEB::Localization
