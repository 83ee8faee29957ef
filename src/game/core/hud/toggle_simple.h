#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

// A switch of the settings screen, or one of a choice. It shows its state by two sprites if it has them, else
// by its check mark. Switching the rest of a choice off is its owner's job.
class ToggleSimple final : public Component, public ClickListener {
public:
    bool on = false;
    bool single = false; // a switch, as opposed to one of a choice
    Ref<Object> checkMark;
    Ref<Image> sourceImage;
    SpritePtr checkSprite, simpleSprite;
    Ref<Label> text;
    Color checkColor = kWhite, simpleColor = kWhite; // of the text
    Event<> click;

    // These do not raise `click`.
    void OnCheckMark() { Mark(true); }
    void OffCheckmark() { Mark(false); }
    void Mark(bool marked);

private:
    void OnClick(const Pointer& pointer) override;
};
