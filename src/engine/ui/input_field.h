/*
 * A control that keeps the real text to itself and gives its label only a copy to show, with the
 * mask and the cursor added.
 */
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

// One line of text that the player types after tapping it.
class InputField final : public Control, public ClickListener {
public:
    Ref<Label> label;
    bool masked = false;
    // This and the limit apply to typing; SetText() takes what it is given.
    bool digitsOnly = false;
    std::size_t limit = 200; // characters
    Event<const std::string&> submitted;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const { return focused_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnClick(const Pointer&) override { Focus(Interactable()); }
    void OnAnyPress(const Pointer& pointer);
    void Focus(bool focused);
    void Type(std::string_view typed);
    void Show();

    std::string text_;
    bool focused_ = false;
};
