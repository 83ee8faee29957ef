#pragma once

#include "engine/ui/label.h"

// Keeps a label showing the text of a key in the chosen language, also while it is inactive. A key that has
// no text is shown as it is. Once other code has put its own text in the label, that is left alone.
class TranslatedLabel final : public Component {
public:
    // The label has its text on return, and has one of these on its object from then on.
    static void Bind(Label& label, std::string_view key);

private:
    void Show();
    void OnLanguageChanged();

    Ref<Label> label_;
    std::string key_, shown_;
};
