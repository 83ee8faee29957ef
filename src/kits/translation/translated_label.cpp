/*
 * Ties a label to a key and sets its text anew when the language changes, remembering in shown_
 * what it last wrote.
 */
#include "kits/translation/translated_label.h"

#include "kits/translation/translations.h"

void TranslatedLabel::Bind(Label& label, std::string_view key) {
    const Ref<TranslatedLabel> translated = label.object->GetOrAdd<TranslatedLabel>();
    translated->label_ = label;
    translated->key_ = key;
    translated->Show();
    Translations::LanguageChanged() += {translated, &TranslatedLabel::OnLanguageChanged};
}

void TranslatedLabel::Show() {
    const std::string& text = Translations::Get(key_);
    shown_ = text.empty() ? key_ : text;
    label_->SetText(shown_);
}

void TranslatedLabel::OnLanguageChanged() {
    // Text other than shown_ came from elsewhere, and is not overwritten.
    if (label_ && label_->Text() == shown_) Show();
}
