/*
 * Edits a text from the frame's input events while it has the focus. A tap gives the focus, and a
 * press elsewhere or a disable takes it away. Changes of text and focus both end in Show(), which
 * rewrites the label.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/ui/pointer_router.h"

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::OnEnable() { Global<PointerRouter>().pressed += {this, &InputField::OnAnyPress}; }

void InputField::OnDisable() {
    Control::OnDisable();
    Focus(false);
}

void InputField::OnAnyPress(const Pointer& pointer) {
    if (!pointer.over || !pointer.over->IsWithin(*object)) Focus(false);
}

void InputField::Focus(bool focused) {
    if (std::exchange(focused_, focused) != focused) Show();
}

void InputField::OnFrame() {
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since a listener to `submitted` can end the focus midway.
        if (!focused_) return;
        if (const TypedText* typed = std::get_if<TypedText>(&event)) Type(typed->text);
        const KeyChange* change = std::get_if<KeyChange>(&event);
        if (!change || !change->down) continue;
        // Counts characters, not bytes, so a longer one is removed whole.
        if (change->key == Key::Backspace && !text_.empty())
            SetText(std::string(FirstCharacters(text_, CharacterCount(text_) - 1)));
        if (change->key == Key::Enter) submitted(text_);
    }
}

void InputField::Type(std::string_view typed) {
    std::string accepted(typed);
    if (digitsOnly) std::erase_if(accepted, [](char c) { return c < '0' || c > '9'; });
    // The limit holds for old and new text together; the excess is cut from the end.
    SetText(std::string(FirstCharacters(text_ + accepted, limit)));
}

void InputField::Show() {
    if (label)
        label->SetText((masked ? std::string(CharacterCount(text_), '*') : text_) + (focused_ ? "|" : ""));
}
