/*
 * Shows a toggle's state and raises click when the player changes it.
 */
#include "game/core/hud/toggle_simple.h"

namespace {

constexpr Color kChosen{0.5058824f, 0.5607843f, 0.6784314f, 1},
    kNotChosen{0.3248932f, 0.3675256f, 0.4622642f, 0.5f};

} // namespace

void ToggleSimple::Mark(bool marked) {
    on = marked;
    if (text) text->color = on ? checkColor : simpleColor;
    if (checkSprite && simpleSprite) {
        sourceImage->sprite = on ? checkSprite : simpleSprite;
        return;
    }
    checkMark->SetActive(on);
    if (!single) sourceImage->color = on ? kChosen : kNotChosen;
}

void ToggleSimple::OnClick(const Pointer&) {
    // A marked choice stays marked, so a click cannot leave the choice empty. Mark comes before
    // click, so listeners read the new state.
    if (on && !single) return;
    Mark(!on);
    click();
}
